/*
 * Holds the state check shared by every switch type; it only logs.
 */
#include "mvvm/stateswitch/StateSwitch.h"

namespace ZEV::StateSwitch {

void StateSwitch<>::CheckState(const Base::SerializableList<std::string>& states,
                               const std::optional<std::string>& state) const {
    // An absent state is reported too, even with an empty list, and is logged as empty text.
    if (state && states.Contains(*state)) return;
    Engine::Debug::LogError("State switch " + name() + " has no state " + state.value_or(""));
}

} // namespace ZEV::StateSwitch
