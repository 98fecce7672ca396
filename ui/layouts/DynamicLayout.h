#pragma once
// The component that shows the elements of an adapter inside its own rectangle. Subclasses decide
// where elements go; this base owns the applied and the pending adapter, the element cache, the
// extensions and the show, hide and reorder animations, which it plays one at a time:
//   - a Setup during an animation waits; of several, the last wins;
//   - reorders during an animation combine into one, played when it has ended; a Setup drops it;
//   - an animation that fails counts as ended (its failure goes to the unobserved-failure report);
//   - the show started inside a reorder step runs beside the reorder animation; what is queued plays
//     only when both have ended.
// Element rectangles are in the layout's space from its top-left corner, y downwards; an element with
// pivot (px, py) and rectangle (x, y, w, h) sits at anchored position (x + w px, -(y + h (1 - py))).
// At design time (the application not playing) the layout shows one element per non-empty mock
// element template and plays no animation.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/ISetupable.h"
#include "engine/math/Rect.h"
#include "engine/tasks/Task.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "ui/layouts/DynamicLayoutAnimationLibrary.h"
#include "ui/layouts/DynamicLayoutCache.h"
#include "ui/layouts/DynamicLayoutCreatedElement.h"
#include "ui/layouts/IDynamicLayoutExtension.h"

namespace ZEV::Layouts {

class DynamicLayout : public Engine::UIBehaviour,
                      public ZEV::Base::ISetupable<std::shared_ptr<Adapter>>,
                      public Engine::ILayoutGroup,
                      public Engine::ILayoutElement {
public:
    enum class AnimationState : std::int32_t {
        None = 0,
        ShowAnimation = 1,
        HideAnimation = 2,
        ReorderAnimation = 3
    };

    DynamicLayout() = default;
    ~DynamicLayout() override;

    // Shows a new adapter (or none), through the hide animation when one is configured and something
    // is shown; during an animation the adapter waits until it has ended.
    void Setup(std::shared_ptr<Adapter> adapter) final;
    int ElementsCount() const;
    DynamicLayoutAnimationLibrary& Animations() { return animations; }
    const DynamicLayoutAnimationLibrary& Animations() const { return animations; }

    void MarkForRebuild();
    void Rebuild();

    // Adding one already added or removing one never added does nothing.
    void AddExtension(const ExtensionRef& extension);
    void RemoveExtension(const ExtensionRef& extension);

    // The rectangle of the element at a position in the current arrangement, shown or not.
    virtual Engine::Rect GetRectForElement(int position) const = 0;
    // The elements shown now.
    virtual std::vector<DynamicLayoutCreatedElement> CreatedElements() const = 0;
    // Makes arrangement changes effective at once.
    virtual void FlushChanges() {}
    // 0 when the layout does not track it; otherwise a value that changes (and is never reused, by any
    // layout) whenever an element rectangle may have changed, so that measurements can be kept.
    virtual std::uint64_t ArrangementVersion() const { return 0; }

    void CalculateLayoutInputHorizontal() final {}
    void CalculateLayoutInputVertical() final {}
    void SetLayoutHorizontal() final {}
    void SetLayoutVertical() final {}
    float minWidth() const final { return minWidth_; }
    float preferredWidth() const final { return preferredWidth_; }
    float flexibleWidth() const final { return flexibleWidth_; }
    float minHeight() const final { return minHeight_; }
    float preferredHeight() const final { return preferredHeight_; }
    float flexibleHeight() const final { return flexibleHeight_; }
    int layoutPriority() const final { return layoutPriority_; }

    // Element templates shown at design time; empty entries are skipped.
    std::vector<ElementRef> mockElements;
    DynamicLayoutAnimationLibrary animations;

    ENGINE_DECLARE_FIELDS(DynamicLayout)

protected:
    // The per-frame step: rebuilds when marked.
    void Update() override;
    // The enable step: owes OnAdapterChanged for an adapter applied while inactive.
    void OnEnable() override;
    void OnDestroy() override;

    // Called before the applied adapter is replaced (only when one is applied): return every shown
    // element to the cache and forget them.
    virtual void BeforeAdapterChanged() = 0;
    // Called once a non-empty adapter is applied and the component is active: arrange and take the
    // shown elements from the cache.
    virtual void OnAdapterChanged() = 0;
    // With force, keep an element created at the position even where it would not be shown.
    virtual void ForceElementCreated(int position, bool force);
    // While on, the subclass must not move its elements: a reorder animation moves them.
    virtual void SetManualPositioningMode(bool enabled);

    Engine::Ref<Engine::RectTransform> parentRectTransform() const;
    // A fresh arrangement version for ArrangementVersion, shared by every layout.
    static std::uint64_t NextArrangementVersion();
    // Set the three widths (heights) to one value; a change marks the layout for rebuild so a parent
    // group or a size fitter follows.
    void SetupWidth(float width);
    void SetupHeight(float height);
    AnimationState animationState() const { return animationState_; }

    std::shared_ptr<Adapter> adapter;
    std::shared_ptr<DynamicLayoutCache> cache;

private:
    void ApplyAdapter(bool restoreAlpha = false);
    void OnReordered(const NewOrder& newOrder);
    void Subscribe(const std::shared_ptr<Adapter>& target);
    void Unsubscribe();
    void BeginAnimation(AnimationState state);
    // Returns whether it was the last running animation (the state is then None).
    bool EndAnimation(AnimationState state);
    void PlayQueued();
    Engine::Ref<DynamicLayoutAnimation> PlayableShow() const;
    Engine::Ref<DynamicLayoutAnimation> PlayableHide() const;
    Engine::Ref<DynamicLayoutReorderAnimation> PlayableReorder() const;
    std::shared_ptr<Adapter> MockAdapter() const;

    Engine::Task<> ShowStep(Engine::Ref<DynamicLayoutAnimation> show);
    Engine::Task<> HideStep(Engine::Ref<DynamicLayoutAnimation> hide);
    Engine::Task<> ReorderStep();
    std::vector<DynamicLayoutReorderElement> PrepareReorder();

    bool needRebuild_ = false;
    AnimationState animationState_ = AnimationState::None;
    std::array<int, 4> running_{}; // running animations per state
    std::shared_ptr<Adapter> adapterToApply_;
    bool hasAdapterToApply_ = false;
    bool needAdapterChangedAfterEnable_ = false;
    std::vector<ExtensionRef> extensions_;
    float minWidth_ = 0, preferredWidth_ = 0, flexibleWidth_ = 0;
    float minHeight_ = 0, preferredHeight_ = 0, flexibleHeight_ = 0;
    int layoutPriority_ = 0;
    bool hasNewOrderToAnimate_ = false;
    NewOrder newOrderToAnimate_;
    NewOrder tmpNewOrder_;

    std::weak_ptr<Adapter> subscribed_;
    Engine::EventHandle subscription_ = 0;
};

} // namespace ZEV::Layouts
