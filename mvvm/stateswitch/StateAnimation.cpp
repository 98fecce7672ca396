#include "mvvm/stateswitch/StateAnimation.h"

namespace ZEV::StateSwitch {

void StateAnimation::Setup(const Base::ValueLibrary* library) {
    time.SetRepository(library ? &library->Floats() : nullptr);
    curve.SetRepository(library ? &library->Curves() : nullptr);
}

} // namespace ZEV::StateSwitch
