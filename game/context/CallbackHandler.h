#pragma once
// A "finished" notice that late subscribers still get: a callback added once finished runs at once
// (and is not subscribed); the others run on every SignalFinished, in order of subscription, until
// removed. A callback added during SignalFinished first runs in the next pass, since the flag is set
// only after the pass.
#include "engine/base/Event.h"

namespace Tarsk::Utils {

class CallbackHandler {
public:
    using Action = Engine::Delegate<>;

    void AddCallback(Action action);
    // No effect when it is not subscribed.
    void RemoveCallback(const Action& action);
    void SignalFinished();
    // Clears the flag; subscriptions stay.
    void Reset() { isFinished = false; }

    bool IsFinished() const { return isFinished; }

private:
    bool isFinished = false;
    Engine::Event<> onFinished;
};

} // namespace Tarsk::Utils
