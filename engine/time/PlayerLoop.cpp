#include "engine/time/PlayerLoop.h"

#include <array>
#include <utility>
#include <vector>

namespace Engine {

namespace {
// Holds its step until it is released, also when the entry is destroyed.
struct Entry {
    std::function<bool()> function;
    detail::LoopStep* step = nullptr;

    Entry(std::function<bool()> f, detail::LoopStep* s) : function(std::move(f)), step(s) {}
    Entry(Entry&& other) noexcept : function(std::move(other.function)), step(std::exchange(other.step, nullptr)) {}
    Entry& operator=(Entry&& other) noexcept {
        if (this != &other) {
            Release();
            function = std::move(other.function);
            step = std::exchange(other.step, nullptr);
        }
        return *this;
    }
    ~Entry() { Release(); }

    bool Run() { return step ? step->Run() : function(); }
    // Ends the entry's hold on its step.
    void Release() noexcept {
        if (step) std::exchange(step, nullptr)->Release();
    }
};

// Per timing: the waiting steps, and two spare lists kept so a run allocates nothing once warm.
struct Queue {
    std::vector<Entry> waiting;
    std::vector<Entry> running;
    std::vector<Entry> keep;
};

std::array<Queue, 3>& Queues() {
    static std::array<Queue, 3> queues;
    return queues;
}
} // namespace

void PlayerLoop::Schedule(PlayerLoopTiming timing, std::function<bool()> step) {
    Queues()[static_cast<int>(timing)].waiting.emplace_back(std::move(step), nullptr);
}

void PlayerLoop::Schedule(PlayerLoopTiming timing, detail::LoopStep* step) {
    Queues()[static_cast<int>(timing)].waiting.emplace_back(nullptr, step);
}

void PlayerLoop::Run(PlayerLoopTiming timing) {
    Queue& queue = Queues()[static_cast<int>(timing)];
    // A run started from inside a run of the same timing works on lists of its own.
    std::vector<Entry> current = std::move(queue.running);
    std::vector<Entry> keep = std::move(queue.keep);
    current.clear();
    keep.clear();
    current.swap(queue.waiting);
    auto giveBack = [&] {
        current.clear();
        keep.clear();
        queue.running = std::move(current);
        queue.keep = std::move(keep);
    };
    for (std::size_t i = 0; i < current.size(); ++i) {
        bool finished = true;
        try {
            finished = current[i].Run();
        } catch (...) {
            // A failing step is dropped; it must not lose the steps after it.
            current[i].Release();
            for (std::size_t j = i + 1; j < current.size(); ++j) keep.push_back(std::move(current[j]));
            for (Entry& e : queue.waiting) keep.push_back(std::move(e));
            queue.waiting.clear();
            queue.waiting.swap(keep);
            giveBack();
            throw;
        }
        if (finished)
            current[i].Release();
        else
            keep.push_back(std::move(current[i]));
    }
    for (Entry& e : queue.waiting) keep.push_back(std::move(e));
    queue.waiting.clear();
    queue.waiting.swap(keep);
    giveBack();
}

std::size_t PlayerLoop::PendingCount() {
    std::size_t n = 0;
    for (const auto& q : Queues()) n += q.waiting.size();
    return n;
}

void PlayerLoop::Clear() {
    // Moved out first: releasing a step may schedule or clear again.
    for (auto& q : Queues()) {
        std::vector<Entry> dropped = std::move(q.waiting);
        q.waiting.clear();
    }
}

} // namespace Engine
