/*
 * Points an animation's duration and curve holders at the value library's collections.
 */
#include "mvvm/stateswitch/StateAnimation.h"

namespace ZEV::StateSwitch {

void StateAnimation::Setup(const Engine::Ref<Base::ValueLibrary>& library) {
    const Base::ValueLibrary* live = library.get();
    // The collection's address lies within the library, so the reference travels with it to tell
    // whether the library still lives.
    time.SetRepository({library, live ? &live->Floats() : nullptr});
    curve.SetRepository({library, live ? &live->Curves() : nullptr});
}

} // namespace ZEV::StateSwitch

// The stored fields of StateAnimation's types.
ENGINE_DEFINE_FIELDS(::ZEV::StateSwitch::StateAnimation, initialState, targetState, time, curve)
