#include "engine/tasks/FrameWait.h"

#include "engine/base/Exceptions.h"
#include "engine/base/SmallBlocks.h"
#include "engine/tasks/Task.h"

namespace Engine {

// The part the frame loop holds. `holds` counts the loop's entries for it: a coroutine resumed from
// Run may arm it again before the loop lets go of the entry that ran. It outlives its wait when the
// wait goes while the loop still holds it; the loop's last release then deletes it.
class FrameWait::Step final : public detail::LoopStep {
public:
    // A wait is made with every loop that starts: its step comes from the recycled small blocks.
    static void* operator new(std::size_t size) { return detail::AllocateSmallBlock(size); }
    static void operator delete(void* step, std::size_t size) noexcept { detail::FreeSmallBlock(step, size); }

    bool Run() override {
        // Torn down, or its coroutine's frame was destroyed by the engine's reset: resume nothing.
        if (!owner || !scheduled || detail::TaskEpoch() != epoch) return true;
        std::coroutine_handle<> h = handle;
        handle = {};
        scheduled = false;
        // Nothing of this step is touched after the resume: the wait may be gone by then.
        h.resume();
        return true;
    }

    void Release() noexcept override {
        if (--holds > 0) return;
        // Dropped without running (the loop was cleared): nothing waits on it any more.
        scheduled = false;
        handle = {};
        if (!owner) delete this;
    }

    FrameWait* owner = nullptr;
    std::coroutine_handle<> handle;
    std::uint64_t epoch = 0;
    int holds = 0;
    bool scheduled = false;
};

FrameWait::FrameWait(PlayerLoopTiming timing, CancellationToken token) : timing_(timing), token_(std::move(token)) {}

FrameWait::~FrameWait() {
    if (!step_) return;
    if (step_->holds > 0)
        step_->owner = nullptr; // the loop deletes it on its last release
    else
        delete step_;
}

bool FrameWait::armed() const { return step_ && step_->scheduled; }

void FrameWait::Arm(std::coroutine_handle<> handle) {
    if (armed()) throw InvalidOperationException("The frame wait is already awaited");
    if (!step_) {
        step_ = new Step();
        step_->owner = this;
    }
    step_->handle = handle;
    step_->epoch = detail::TaskEpoch();
    step_->scheduled = true;
    ++step_->holds;
    PlayerLoop::Schedule(timing_, step_);
}

} // namespace Engine
