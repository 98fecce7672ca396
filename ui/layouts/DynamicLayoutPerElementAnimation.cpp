/*
 * Runs one animation task per accepted element and ends when they have all ended. Play looks up
 * the building blocks on its own object anew each time, filters the created elements, sorts them,
 * shows the sequencer the final list, and only then starts AnimateElement for each. The member
 * fields hold the state of the running play, so an overlapping Play would overwrite it.
 */
#include "ui/layouts/DynamicLayoutPerElementAnimation.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/tasks/TaskWhen.h"
#include "engine/tasks/Waits.h"
#include "ui/layouts/DynamicLayout.h"

namespace ZEV::Layouts {

Engine::Task<> DynamicLayoutPerElementAnimation::Play(Engine::Ref<DynamicLayout> layout,
                                                      std::shared_ptr<Adapter> adapter,
                                                      DynamicLayoutAnimationMode mode) {
    Engine::Ref<DynamicLayoutPerElementAnimation> self(this);
    if (mode == DynamicLayoutAnimationMode::Show) {
        co_await Engine::NextFrame();
        // Either object can be destroyed during the awaited frame, so both references are tested
        // before any member is touched.
        if (!self || !layout) co_return;
    }
    layout_ = layout;
    adapter_ = adapter;
    mode_ = mode;
    GetComponents<PerElementAnimation::IElementFilter>().swap(filters_);
    auto order = GetComponent<PerElementAnimation::IElementOrder>();
    sequencer_ = GetComponent<PerElementAnimation::IElementSequencer>();
    animation_ = GetComponent<PerElementAnimation::IElementAnimation>();
    if (!animation_) co_return;

    elementsToAnimate_.clear();
    for (const auto& element : layout->CreatedElements()) {
        bool accepted = true;
        // There is no early exit: each filter is asked about each element, and one refusal is
        // enough to leave it out.
        for (const auto& filter : filters_)
            if (!filter->ShouldElementBeAnimated(layout, adapter, mode, element)) accepted = false;
        if (accepted) elementsToAnimate_.push_back(element);
    }
    if (order) {
        order->Sort(layout, adapter, mode, elementsToAnimate_);
    } else {
        std::stable_sort(elementsToAnimate_.begin(), elementsToAnimate_.end(),
                         [](const auto& a, const auto& b) { return a.Position() < b.Position(); });
    }
    // The sequencer gets the sorted list because the index later passed to GetTimeShift is a place
    // in this order, not a layout position.
    if (sequencer_) sequencer_->Init(layout, adapter, mode, elementsToAnimate_);

    tasks_.clear();
    for (std::size_t i = 0; i < elementsToAnimate_.size(); ++i)
        tasks_.push_back(AnimateElement(layout, adapter, mode, animation_, sequencer_, elementsToAnimate_[i],
                                        static_cast<int>(i)));
    auto all = Engine::WhenAll(tasks_);
    co_await all;
}

// Takes its arguments by value, so the coroutine keeps its own copies across the delay whatever
// happens to the members.
Engine::Task<> DynamicLayoutPerElementAnimation::AnimateElement(
    Engine::Ref<DynamicLayout> layout, std::shared_ptr<Adapter> adapter, DynamicLayoutAnimationMode mode,
    ElementAnimationRef animation, SequencerRef sequencer, DynamicLayoutCreatedElement element, int index) {
    const float shift = sequencer ? sequencer->GetTimeShift(element, index) : 0.0f;
    // Every element is prepared before any of them waits.
    animation->Init(layout, adapter, mode, element, index);
    if (shift > 0) {
        // Rounded up to whole milliseconds so that a tiny shift still waits: 0.0004 s gives 0.4
        // and becomes 1 ms, not 0.
        co_await Engine::Delay(std::chrono::milliseconds(static_cast<long long>(std::ceil(shift * 1000))),
                               Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update);
        if (!layout || !animation) co_return;
    }
    co_await animation->Play(layout, adapter, mode, element, index);
}

} // namespace ZEV::Layouts

// The stored fields of DynamicLayoutPerElementAnimation's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::DynamicLayoutPerElementAnimation, DynamicLayoutAnimation)
