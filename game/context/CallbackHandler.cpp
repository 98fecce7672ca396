/*
 * Either runs a callback or subscribes it, depending on a flag that SignalFinished sets and Reset
 * clears.
 */
#include "game/context/CallbackHandler.h"

namespace Tarsk::Utils {

void CallbackHandler::AddCallback(Action action) {
    if (isFinished)
        action();
    else
        onFinished.Add(std::move(action));
}

void CallbackHandler::RemoveCallback(const Action& action) {
    onFinished.Remove(action);
}

void CallbackHandler::SignalFinished() {
    onFinished.Invoke();
    isFinished = true;
}

} // namespace Tarsk::Utils
