#pragma once
// The timing points of a frame at which waiting tasks are checked. A scheduled step runs each time its
// timing comes round until it reports that it is finished; steps scheduled while a timing is being run
// wait for its next run. Steps keep their scheduling order.
#include <functional>

namespace Engine {

enum class PlayerLoopTiming { Update, LateUpdate, EndOfFrame };

namespace detail {
// A step the scheduler keeps as it is (no copy into a function object), so steps kept in reusable
// storage cost no allocation per wait. Once scheduled, the loop holds it until it reports finished,
// fails or the loop is cleared, and then calls Release: after that the loop no longer touches it.
class LoopStep {
public:
    virtual bool Run() = 0;
    virtual void Release() noexcept = 0;

protected:
    ~LoopStep() = default;
};
} // namespace detail

class PlayerLoop {
public:
    // step returns true when it is finished.
    static void Schedule(PlayerLoopTiming timing, std::function<bool()> step);
    static void Schedule(PlayerLoopTiming timing, detail::LoopStep* step);
    static void Run(PlayerLoopTiming timing);
    static std::size_t PendingCount();
    static void Clear();
};

} // namespace Engine
