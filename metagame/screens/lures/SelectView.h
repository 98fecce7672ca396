#pragma once
// The view of a selection list: the cards laid out by the dynamic layout on `layout` from one card
// template, an optional anchor that follows the selected index, and an optional scroll whose start
// of anchoring selects the card the scroll is going to rest on. A selection the list refuses (a
// locked card) sends the anchor back to the selected card.
#include <memory>
#include <vector>

#include "core/base/Boxed.h"
#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/TarskView.h"
#include "ui/connector/DynamicLayoutAnchorBinding.h"
#include "ui/layouts/AdvancedScrollRect.h"
#include "ui/layouts/DynamicLayoutAnchor.h"
#include "ui/layouts/UniformListAdapter.h"

namespace Tarsk::Views {

// The adapter of a list of cards: one card per view model from the template, one element size cached
// for the whole list.
template <class TCard>
std::shared_ptr<ZEV::Layouts::Adapter> CardAdapter(const Engine::Ref<Engine::SceneObject>& cardTemplate,
                                                   std::vector<std::shared_ptr<TCard>> cards) {
    return std::make_shared<ZEV::Layouts::UniformListAdapter<std::shared_ptr<TCard>>>(cardTemplate, std::move(cards),
                                                                                      false);
}

// The anchor binding of a selection list: no selected card (-1) leaves the anchor where it is.
class SelectAnchorBinding : public ZEV::LibraryConnector::DynamicLayoutAnchorBinding {
public:
    using DynamicLayoutAnchorBinding::DynamicLayoutAnchorBinding;

protected:
    void DoBind(const int& value) override {
        if (value < 0) return;
        DynamicLayoutAnchorBinding::DoBind(value);
    }
};

template <class TListViewModel, class TViewModel, class TModel>
class SelectView : public TarskView<TListViewModel> {
public:
    using Self = SelectView<TListViewModel, TViewModel, TModel>;
    ENGINE_DERIVED_FIELDS(Self, Engine::UIBehaviour, layout, cardTemplate, anchor, scroll)

    // Serialised; `anchor` and `scroll` may be empty.
    Engine::Ref<Engine::SceneObject> layout;
    Engine::Ref<Engine::SceneObject> cardTemplate;
    Engine::Ref<ZEV::Layouts::DynamicLayoutAnchor> anchor;
    Engine::Ref<ZEV::Layouts::AdvancedScrollRect> scroll;

    // Made in the binding step while `anchor` is set.
    const std::shared_ptr<SelectAnchorBinding>& AnchorBinding() const { return anchorBinding; }

protected:
    SelectView() = default;

    void Awake() override {
        TarskView<TListViewModel>::Awake();
        if (!scroll) return;
        Engine::Ref<SelectView> self(this);
        anchorStartedHandle = scroll->anchorStarted.Add([self] {
            if (self) self->OnAnchorStarted();
        });
    }

    void OnDestroy() override {
        if (scroll && anchorStartedHandle) scroll->anchorStarted.Remove(anchorStartedHandle);
        anchorStartedHandle = 0;
        TarskView<TListViewModel>::OnDestroy();
    }

    void CreateBindings() override {
        TarskView<TListViewModel>::CreateBindings();
        anchorBinding.reset();
        const auto& vm = this->viewModel;
        this->Bind()
            .Layout(layout, [this] { return CreateAdapter(); })
            ->ListenForChange(vm->ViewModels());
        if (anchor)
            anchorBinding = this->Bind().RegisterBinding(
                std::make_shared<SelectAnchorBinding>(anchor->sceneObject(), vm->SelectedIndex()));
    }

    virtual std::shared_ptr<ZEV::Layouts::Adapter> CreateAdapter() {
        return CardAdapter(cardTemplate, this->viewModel->ViewModels()->Value());
    }

    // Selects the card the scroll comes to rest on, its ongoing movement taken into account.
    virtual void OnAnchorStarted() {
        if (!anchorBinding || !anchor || !this->viewModel) return;
        const int nearest = anchor->GetNearestElement(true);
        const auto& command = this->viewModel->SelectElementWithIndex();
        if (!command) return;
        Engine::Task<> firing = command->Fire(ZEV::Base::Boxed(nearest));
        firing.Forget();
        const int selectedIndex = this->viewModel->SelectedIndex()->Value();
        if (selectedIndex >= 0 && selectedIndex != nearest) anchor->MoveToElement(selectedIndex);
    }

private:
    std::shared_ptr<SelectAnchorBinding> anchorBinding;
    Engine::EventHandle anchorStartedHandle = 0;
};

} // namespace Tarsk::Views
