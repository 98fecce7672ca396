#include "engine/time/PlayerLoop.h"

#include <array>
#include <vector>

namespace Engine {

namespace {
using Queue = std::vector<std::function<bool()>>;
std::array<Queue, 3>& Queues() {
    static std::array<Queue, 3> queues;
    return queues;
}
} // namespace

void PlayerLoop::Schedule(PlayerLoopTiming timing, std::function<bool()> step) {
    Queues()[static_cast<int>(timing)].push_back(std::move(step));
}

void PlayerLoop::Run(PlayerLoopTiming timing) {
    Queue& queue = Queues()[static_cast<int>(timing)];
    Queue current = std::move(queue);
    queue.clear();
    Queue keep;
    for (std::size_t i = 0; i < current.size(); ++i) {
        bool finished = true;
        try {
            finished = current[i]();
        } catch (...) {
            // A failing step must not lose the steps after it.
            keep.insert(keep.end(), std::make_move_iterator(current.begin() + static_cast<std::ptrdiff_t>(i) + 1),
                        std::make_move_iterator(current.end()));
            keep.insert(keep.end(), std::make_move_iterator(queue.begin()), std::make_move_iterator(queue.end()));
            queue = std::move(keep);
            throw;
        }
        if (!finished) keep.push_back(std::move(current[i]));
    }
    keep.insert(keep.end(), std::make_move_iterator(queue.begin()), std::make_move_iterator(queue.end()));
    queue = std::move(keep);
}

std::size_t PlayerLoop::PendingCount() {
    std::size_t n = 0;
    for (const auto& q : Queues()) n += q.size();
    return n;
}

void PlayerLoop::Clear() {
    // Moved out first: destroying a step may schedule or clear again.
    for (auto& q : Queues()) {
        Queue dropped = std::move(q);
        q.clear();
    }
}

} // namespace Engine
