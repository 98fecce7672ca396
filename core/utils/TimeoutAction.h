#pragma once
#include <functional>

namespace Tarsk::Utils {

// A drawing callback with the seconds it has left.
class TimeoutAction {
public:
    TimeoutAction(std::function<void()> action, float timeout);

    const std::function<void()>& Action() const { return action_; }
    float Timeout() const { return timeout_; }
    void SetTimeout(float timeout) { timeout_ = timeout; }

private:
    std::function<void()> action_;
    float timeout_;
};

} // namespace Tarsk::Utils
