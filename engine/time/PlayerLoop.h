#pragma once
// The timing points of a frame at which waiting tasks are checked. A scheduled step runs each time its
// timing comes round until it reports that it is finished; steps scheduled while a timing is being run
// wait for its next run. Steps keep their scheduling order.
#include <functional>

namespace Engine {

enum class PlayerLoopTiming { Update, LateUpdate, EndOfFrame };

class PlayerLoop {
public:
    // step returns true when it is finished.
    static void Schedule(PlayerLoopTiming timing, std::function<bool()> step);
    static void Run(PlayerLoopTiming timing);
    static std::size_t PendingCount();
    static void Clear();
};

} // namespace Engine
