/*
 * Keeps the scroll position and the selected index in step, in both directions. A swipe raises
 * ItemChanged, which fires the view model's select command; a new selected index makes the scroll
 * go to that card. Awake subscribes and OnDestroy unsubscribes, while the bindings are made apart
 * from both.
 */
#include "metagame/screens/album/AlbumCarouselView.h"

#include "core/base/Boxed.h"

namespace Tarsk::Views {

void AlbumCarouselView::Awake() {
    TarskView::Awake();
    if (!scrollSnap) return;
    Engine::Ref<AlbumCarouselView> self(this);
    // The listener holds a reference that it tests first, so a late event finds an empty one
    // instead of a destroyed view.
    itemChangedHandle = scrollSnap->ItemChanged.Add([self](int index) {
        if (self) self->OnItemChanged(index);
    });
}

void AlbumCarouselView::OnDestroy() {
    // A handle of 0 means that Awake never subscribed, as happens without a scroll.
    if (scrollSnap && itemChangedHandle) scrollSnap->ItemChanged.Remove(itemChangedHandle);
    itemChangedHandle = 0;
    TarskView::OnDestroy();
}

void AlbumCarouselView::OnItemChanged(int index) {
    if (!viewModel) return;
    const auto& command = viewModel->SelectElementWithIndex();
    if (!command) return;
    Engine::Task<> firing = command->Fire(ZEV::Base::Boxed(index));
    firing.Forget();
}

void AlbumCarouselView::CreateBindings() {
    TarskView::CreateBindings();
    const auto& vm = this->viewModel;
    // Copied from the serialised views once only; a later call reuses the list, with the views the
    // binding has added to it.
    if (!shownCards) shownCards = std::make_shared<std::vector<Engine::Ref<LureCardView>>>(cardViews);
    Bind().ViewList(shownCards, vm->ViewModels(), cardTemplate);
    Engine::Ref<ScrollSnap> snap = scrollSnap;
    Bind().Action(vm->SelectedIndex(), [snap](const int& index) {
        // A negative index, such as -1, leaves the scroll where it is.
        if (snap && index >= 0) snap->GoToItem(index);
    });
}

} // namespace Tarsk::Views

// The stored fields of AlbumCarouselView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::AlbumCarouselView, Engine::UIBehaviour, cardViews, cardTemplate,
                             scrollSnap)
