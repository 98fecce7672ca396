/*
 * Carries an adapter from Setup to the screen and sequences the animations around that. Setup
 * stores the adapter as pending and listens to it; HideStep, when a hide animation applies, runs
 * before ApplyAdapter swaps the pending adapter in, refills the cache and starts ShowStep. Reorder
 * notifications take a second path, through OnReordered, ReorderStep and PrepareReorder, which
 * applies the same adapter again and hands old and new rectangles to the animation. Both paths
 * share animationState_ and the running_ counters: work arriving while the state is not None is
 * only recorded, and PlayQueued picks it up later.
 */
#include "ui/layouts/DynamicLayout.h"

#include <algorithm>
#include <map>

#include "core/base/CollectionErrors.h"
#include "engine/app/Application.h"
#include "engine/base/Exceptions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "ui/layouts/DynamicLayoutFadeAnimation.h"
#include "ui/layouts/LayoutIndex.h"
#include "ui/layouts/PrefabListAdapter.h"

namespace ZEV::Layouts {

namespace {

// Starts an animation; a synchronous failure becomes the task's failure.
template <class F> Engine::Task<> Started(F&& start) {
    try {
        // A throw from the call itself would otherwise leave the step before its EndAnimation, and
        // the layout would keep waiting for an animation that never started.
        return start();
    } catch (...) {
        return Engine::Task<>::FromException(std::current_exception());
    }
}

// Awaits an animation that nobody else awaits: a failure counts as its end and goes to the
// unobserved-failure report, so the layout never stays in an animation state for ever.
Engine::Task<> Settle(Engine::Task<> animation) {
    try {
        // Cancellation ends the wait without a report; other exceptions are reported and then
        // swallowed, so the awaiting step continues in each case.
        co_await animation;
    } catch (const Engine::OperationCanceledException&) {
    } catch (...) {
        Engine::UnobservedFailures::Report(std::current_exception());
    }
}

std::map<int, DynamicLayoutCreatedElement>
ByPosition(const std::vector<DynamicLayoutCreatedElement>& elements) {
    std::map<int, DynamicLayoutCreatedElement> byPosition;
    // Should two elements claim one position, emplace keeps the first and ignores the later one.
    for (const auto& element : elements)
        byPosition.emplace(element.Position(), element);
    return byPosition;
}

} // namespace

DynamicLayout::~DynamicLayout() {
    // Covers a layout destroyed without OnDestroy. After OnDestroy this does nothing, because
    // subscribed_ is already reset.
    Unsubscribe();
}

void DynamicLayout::OnDestroy() {
    Unsubscribe();
    // An extension registered elsewhere through this layout (an anchor with its scroll view) cannot
    // detach itself once the layout is gone: detach them all now.
    std::vector<ExtensionRef> attached = std::move(extensions_);
    // The list is emptied before the callbacks run, so an OnDetach that calls RemoveExtension
    // finds nothing there and is not detached twice.
    extensions_.clear();
    for (const ExtensionRef& extension : attached)
        if (auto* e = extension.get()) e->OnDetach(Engine::Ref<DynamicLayout>(this));
}

void DynamicLayout::Setup(std::shared_ptr<Adapter> newAdapter) {
    // A pending order describes positions of the content being replaced, so it must not be
    // animated on the new one.
    hasNewOrderToAnimate_ = false;
    newOrderToAnimate_.clear();
    Unsubscribe();
    adapterToApply_ = std::move(newAdapter);
    hasAdapterToApply_ = true;
    // Listening starts before the adapter is applied. With no new adapter, the applied one stays
    // the source of notifications.
    Subscribe(adapterToApply_ ? adapterToApply_ : adapter);
    // The adapter stays pending here; the end of the running animation applies it, through
    // HideStep or PlayQueued.
    if (animationState_ != AnimationState::None) return;
    if (auto hide = PlayableHide(); hide && adapter && adapter->Count() > 0) {
        HideStep(hide).Forget();
        return;
    }
    ApplyAdapter();
}

int DynamicLayout::ElementsCount() const {
    return adapter ? adapter->Count() : 0;
}

void DynamicLayout::ApplyAdapter(bool restoreAlpha) {
    if (adapter) {
        // The subclass gives its elements back while the old adapter and its extensions are still
        // in the cache; only then are the extensions removed and the cache cleared.
        BeforeAdapterChanged();
        // Iterates over a copy, because a callback that adds or removes an extension would
        // invalidate iterators into extensions_.
        auto extensions = extensions_;
        for (const auto& extension : extensions)
            if (cache->HasExtension(extension)) cache->RemoveExtension(extension);
        cache->Clear();
    }
    adapter = adapterToApply_;
    // Taken before the subclass runs, so a failing OnAdapterChanged is not applied again later.
    adapterToApply_ = nullptr;
    hasAdapterToApply_ = false;
    // The cache is created on the first application and reused later, so extensions added before
    // that are only in extensions_ and join the cache below.
    if (!cache) cache = std::make_shared<DynamicLayoutCache>(rectTransform());
    if (adapter) cache->Setup(adapter);
    auto extensions = extensions_;
    for (const auto& extension : extensions)
        if (!cache->HasExtension(extension)) cache->AddExtension(extension);
    if (!adapter) {
        needAdapterChangedAfterEnable_ = false;
    } else if (isActiveAndEnabled()) {
        OnAdapterChanged();
    } else {
        // An inactive layout does not arrange itself; OnEnable makes the missing call.
        needAdapterChangedAfterEnable_ = true;
    }
    // A fade hide leaves the layout transparent for a fade show; without one the new content would
    // stay invisible.
    if (restoreAlpha)
        if (auto group = GetComponent<Engine::CanvasGroup>()) group->SetAlpha(1);
    if (auto show = PlayableShow()) ShowStep(show).Forget();
}

Engine::Task<> DynamicLayout::ShowStep(Engine::Ref<DynamicLayoutAnimation> show) {
    Engine::Ref<DynamicLayout> self(this);
    BeginAnimation(AnimationState::ShowAnimation);
    // The lambda runs at once inside Started, so its reference captures do not outlive this
    // expression.
    co_await Settle(Started([&] { return show->Play(self, adapter, DynamicLayoutAnimationMode::Show); }));
    // The layout may have been destroyed during the animation; no member may be touched before
    // this check.
    if (!self) co_return;
    if (EndAnimation(AnimationState::ShowAnimation)) PlayQueued();
}

Engine::Task<> DynamicLayout::HideStep(Engine::Ref<DynamicLayoutAnimation> hide) {
    Engine::Ref<DynamicLayout> self(this);
    // Remembered before the wait, while the show animation is looked up only afterwards and so
    // reflects the library at that moment.
    const bool fadeHide = static_cast<bool>(hide.Cast<DynamicLayoutFadeAnimation>());
    BeginAnimation(AnimationState::HideAnimation);
    co_await Settle(Started([&] { return hide->Play(self, adapter, DynamicLayoutAnimationMode::Hide); }));
    if (!self) co_return;
    EndAnimation(AnimationState::HideAnimation);
    auto show = PlayableShow();
    // Applies whatever is pending now, which may be a later adapter than the one that started the
    // hide. Alpha is restored only for a fade hide not followed by a fade show.
    ApplyAdapter(fadeHide && !show.Cast<DynamicLayoutFadeAnimation>());
}

Engine::Task<> DynamicLayout::ReorderStep() {
    Engine::Ref<DynamicLayout> self(this);
    auto reorder = PlayableReorder();
    if (!reorder) {
        hasNewOrderToAnimate_ = false;
        newOrderToAnimate_.clear();
        // Without a reorder animation the new order appears by setting up the applied adapter
        // again, including its hide and show animations.
        Setup(adapter);
        co_return;
    }
    BeginAnimation(AnimationState::ReorderAnimation);
    std::vector<DynamicLayoutReorderElement> elements;
    try {
        elements = PrepareReorder();
        SetManualPositioningMode(true);
    } catch (...) {
        // Ends the state before rethrowing; otherwise later setups and reorders would wait for an
        // animation that is no longer running.
        EndAnimation(AnimationState::ReorderAnimation);
        throw;
    }
    co_await Settle(Started([&] { return reorder->Play(self, DynamicLayoutReorder(std::move(elements))); }));
    if (!self) co_return;
    try {
        SetManualPositioningMode(false);
    } catch (...) {
        EndAnimation(AnimationState::ReorderAnimation);
        throw;
    }
    if (EndAnimation(AnimationState::ReorderAnimation)) PlayQueued();
}

std::vector<DynamicLayoutReorderElement> DynamicLayout::PrepareReorder() {
    const int count = ElementsCount();
    NewOrder newOrder = std::move(newOrderToAnimate_);
    hasNewOrderToAnimate_ = false;
    newOrderToAnimate_.clear();

    // Old position to new; the pending list must be a permutation of the positions.
    if (static_cast<int>(newOrder.size()) != count) ZEV::Base::CollectionErrors::ThrowIndex();
    std::vector<int> oldToNew(static_cast<std::size_t>(count), -1);
    for (int i = 0; i < count; ++i) {
        // Entry i of the new order is the old position of the element now at i, so this inverts
        // the list: {2, 0, 1} becomes {1, 2, 0}. An entry other than -1 was already taken, which
        // means a duplicate.
        int& entry = detail::At(oldToNew, newOrder[static_cast<std::size_t>(i)]);
        if (entry != -1) ZEV::Base::CollectionErrors::ThrowIndex();
        entry = i;
    }

    // Shown elements and rectangles must be recorded before ApplyAdapter below, which returns the
    // elements to the cache and arranges the content in its new order.
    auto oldShown = ByPosition(CreatedElements());
    std::vector<Engine::Rect> oldRects;
    oldRects.reserve(static_cast<std::size_t>(count));
    for (int p = 0; p < count; ++p)
        oldRects.push_back(GetRectForElement(p));

    adapterToApply_ = adapter;
    hasAdapterToApply_ = true;
    ApplyAdapter();

    auto newShown = ByPosition(CreatedElements());
    for (int p = 0; p < count; ++p) {
        const int q = oldToNew[static_cast<std::size_t>(p)];
        // An element that was visible but lands outside the shown range, say from position 0 to
        // 40, is created anyway so that it can be seen moving away.
        if (oldShown.contains(p) && !newShown.contains(q)) ForceElementCreated(q, true);
    }
    FlushChanges();
    // Read again after the flush, since the forced elements are missing from the earlier map.
    newShown = ByPosition(CreatedElements());

    std::vector<DynamicLayoutReorderElement> elements;
    for (int p = 0; p < count; ++p) {
        const int q = oldToNew[static_cast<std::size_t>(p)];
        // Elements visible neither before nor after need no movement. Each other one must have
        // been created by now, or the lookup below throws.
        if (!oldShown.contains(p) && !newShown.contains(q)) continue;
        auto shown = newShown.find(q);
        if (shown == newShown.end()) throw Engine::KeyNotFoundException();
        elements.emplace_back(shown->second.RectTransform(), p, q, oldRects[static_cast<std::size_t>(p)],
                              GetRectForElement(q));
    }
    return elements;
}

void DynamicLayout::OnReordered(const NewOrder& newOrder) {
    if (!hasNewOrderToAnimate_) {
        newOrderToAnimate_ = newOrder;
    } else {
        // Entry j: the position on screen of the element that now stands at j.
        const int count = ElementsCount();
        tmpNewOrder_.clear();
        // Pending {2, 0, 1} followed by {1, 0, 2} gives {0, 2, 1}. The result is built in a
        // separate buffer because writing in place would overwrite entries still to be read.
        for (int j = 0; j < count; ++j)
            tmpNewOrder_.push_back(detail::At(newOrderToAnimate_, detail::At(newOrder, j)));
        newOrderToAnimate_ = tmpNewOrder_;
    }
    hasNewOrderToAnimate_ = true;
    if (animationState_ == AnimationState::None) ReorderStep().Forget();
}

void DynamicLayout::BeginAnimation(AnimationState state) {
    // Counted per state, because a show started by ApplyAdapter can overlap the reorder that
    // called it. The state value is the array index.
    ++running_[static_cast<std::size_t>(state)];
    animationState_ = state;
}

bool DynamicLayout::EndAnimation(AnimationState state) {
    --running_[static_cast<std::size_t>(state)];
    for (auto other :
         {AnimationState::ShowAnimation, AnimationState::HideAnimation, AnimationState::ReorderAnimation}) {
        // If the reorder ends while a show still runs, the state falls back to ShowAnimation and
        // false is returned, leaving the queue to the show's end.
        if (running_[static_cast<std::size_t>(other)] > 0) {
            animationState_ = other;
            return false;
        }
    }
    animationState_ = AnimationState::None;
    return true;
}

void DynamicLayout::PlayQueued() {
    // A waiting adapter goes first, and its Setup discards a waiting order.
    if (hasAdapterToApply_) {
        auto next = adapterToApply_;
        Setup(std::move(next));
    } else if (hasNewOrderToAnimate_) {
        ReorderStep().Forget();
    }
}

void DynamicLayout::Subscribe(const std::shared_ptr<Adapter>& target) {
    if (!target) return;
    Engine::Ref<DynamicLayout> self(this);
    // The listener holds a Ref and checks it, so a notification after the layout is gone does
    // nothing.
    subscription_ = target->AddReorderedListener([self](const NewOrder& newOrder) {
        if (auto* layout = self.get()) layout->OnReordered(newOrder);
    });
    subscribed_ = target;
}

void DynamicLayout::Unsubscribe() {
    // The weak reference lets an adapter that has already been freed be skipped.
    if (auto target = subscribed_.lock()) target->RemoveReorderedListener(subscription_);
    subscribed_.reset();
    subscription_ = 0;
}

Engine::Ref<DynamicLayoutAnimation> DynamicLayout::PlayableShow() const {
    // An empty result makes the callers go straight on without animating; the same holds for the
    // hide and reorder lookups.
    if (!Engine::Application::isPlaying() || !animations.showAnimation) return {};
    return animations.showAnimation;
}

Engine::Ref<DynamicLayoutAnimation> DynamicLayout::PlayableHide() const {
    if (!Engine::Application::isPlaying() || !animations.hideAnimation) return {};
    return animations.hideAnimation;
}

Engine::Ref<DynamicLayoutReorderAnimation> DynamicLayout::PlayableReorder() const {
    if (!Engine::Application::isPlaying() || !animations.reorderAnimation) return {};
    return animations.reorderAnimation;
}

std::shared_ptr<Adapter> DynamicLayout::MockAdapter() const {
    std::vector<ElementRef> prefabs;
    std::copy_if(mockElements.begin(), mockElements.end(), std::back_inserter(prefabs),
                 [](const ElementRef& prefab) { return prefab.alive(); });
    return std::make_shared<PrefabListAdapter>(std::move(prefabs));
}

std::uint64_t DynamicLayout::NextArrangementVersion() {
    static std::uint64_t last = 0;
    // Incremented before returning, so the first version is 1 and 0 remains free to mean that
    // nothing is tracked.
    return ++last;
}

void DynamicLayout::MarkForRebuild() {
    // While playing, several marks before the next Update lead to a single rebuild; at design time
    // the mock content is set up immediately.
    if (Engine::Application::isPlaying())
        needRebuild_ = true;
    else
        Setup(MockAdapter());
}

void DynamicLayout::Rebuild() {
    needRebuild_ = false;
    if (!Engine::Application::isPlaying()) {
        Setup(MockAdapter());
        return;
    }
    if (adapter) Setup(adapter);
}

void DynamicLayout::Update() {
    if (needRebuild_) Rebuild();
}

void DynamicLayout::OnEnable() {
    if (!Engine::Application::isPlaying()) {
        MarkForRebuild();
        return;
    }
    const bool owed = adapter && needAdapterChangedAfterEnable_;
    // Cleared before the call, so an OnAdapterChanged that throws is not repeated at the next
    // enable.
    needAdapterChangedAfterEnable_ = false;
    if (owed) OnAdapterChanged();
}

void DynamicLayout::AddExtension(const ExtensionRef& extension) {
    if (!extension) throw Engine::NullReferenceException();
    if (std::find(extensions_.begin(), extensions_.end(), extension) != extensions_.end()) return;
    // Listed before OnAttach runs, so a nested attempt to add the same extension returns early.
    extensions_.push_back(extension);
    extension->OnAttach(Engine::Ref<DynamicLayout>(this));
    if (cache) cache->AddExtension(extension);
}

void DynamicLayout::RemoveExtension(const ExtensionRef& extension) {
    auto found = std::find(extensions_.begin(), extensions_.end(), extension);
    if (found == extensions_.end()) return;
    extensions_.erase(found);
    if (cache && cache->HasExtension(extension)) cache->RemoveExtension(extension);
    if (auto* e = extension.get()) e->OnDetach(Engine::Ref<DynamicLayout>(this));
}

void DynamicLayout::ForceElementCreated(int, bool) {}
void DynamicLayout::SetManualPositioningMode(bool) {}

Engine::Ref<Engine::RectTransform> DynamicLayout::parentRectTransform() const {
    auto parent = transform()->parent();
    return parent ? parent.Cast<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>();
}

void DynamicLayout::SetupWidth(float width) {
    // Skipping an unchanged value keeps repeated layout passes from requesting endless rebuilds. A
    // NaN never compares equal, so it marks the layout each time.
    if (minWidth_ == width && preferredWidth_ == width && flexibleWidth_ == width) return;
    minWidth_ = preferredWidth_ = flexibleWidth_ = width;
    Engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void DynamicLayout::SetupHeight(float height) {
    if (minHeight_ == height && preferredHeight_ == height && flexibleHeight_ == height) return;
    minHeight_ = preferredHeight_ = flexibleHeight_ = height;
    Engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

} // namespace ZEV::Layouts

// The stored fields of DynamicLayout's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::DynamicLayout, Engine::UIBehaviour, mockElements, animations)
