/*
 * Connects the card's widgets and those of its parts to their view models when a view is bound.
 * The reward blocks and the requirement list are views of their own, set up from the nested view
 * models the card exposes. Binding a card also makes a marker object, passes its transform through
 * the view model to the progress view, and raises a flag that the next update turns into one
 * layout rebuild.
 */
#include "metagame/screens/events/EventTierView.h"

#include "engine/ui/layout/LayoutRebuilder.h"
#include "metagame/screens/events/EventListBinding.h"

namespace Tarsk::Code::Metagame::States::Events {

void EventTierRewardsView::CreateBindings() {
    TarskView::CreateBindings();
    BindLines(Bind(), layout, elementTemplate, viewModel->ViewModels());
}

void EventTierRequirementView::CreateBindings() {
    TarskView::CreateBindings();
    Bind().StateSwitch(state, viewModel->State());
    Bind().Text(text, viewModel->Text());
}

void EventTierRequirementsView::CreateBindings() {
    TarskView::CreateBindings();
    BindLines(Bind(), layout, elementTemplate, viewModel->ViewModels());
}

void EventTierView::CreateBindings() {
    TarskView::CreateBindings();
    const auto& vm = this->viewModel;
    Bind().Text(tier, vm->Tier());
    Bind().Text(points, vm->Points());
    Bind().Setupable(bigRewards, vm->BigRewards());
    Bind().Setupable(smallRewards, vm->SmallRewards());
    Bind().Setupable(requirements, vm->Requirements());
    Bind().TarskButtonClick(claimButton, vm->ClaimCommand());
    Bind().StateSwitch(tierState, vm->TierState());
    Bind().StateSwitch(showProgress, vm->ShowProgress());
    Bind().StateSwitch(hasRequirements, vm->HasRequirements());
    Bind().Setupable(anchorProgressBar, vm->Progress());
    // Without a tier anchor the binding ends here: no marker is made or replaced and no rebuild is
    // asked for.
    if (!tierAnchor) return;
    // A new view model gets a marker of its own.
    if (anchor) Engine::Object::Destroy(anchor);
    anchor = Engine::SceneObject::CreateUI("anchor", tierAnchor->parent());
    // The marker has the same parent as the tier anchor, so the local position can be copied as it
    // is.
    anchor->transform()->SetLocalPosition(tierAnchor->localPosition());
    vm->SetTierAnchor(anchor->transform());
    isDirty = true;
}

void EventTierView::Update() {
    TarskView::Update();
    if (!isDirty) return;
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform());
    // Lowered after the rebuild, so later frames skip it until the next binding.
    isDirty = false;
}

void EventTierView::OnDestroy() {
    // The marker hangs under the tier anchor's parent and was made by this view, so the view
    // removes it itself.
    if (anchor) Engine::Object::Destroy(anchor);
    TarskView::OnDestroy();
}

} // namespace Tarsk::Code::Metagame::States::Events

// The stored fields of EventTierView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Metagame::States::Events::EventTierRewardView, ::Tarsk::Views::RewardItemView)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Metagame::States::Events::EventTierRewardsView, Engine::UIBehaviour, layout,
                             elementTemplate)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Metagame::States::Events::EventTierRequirementView, Engine::UIBehaviour,
                             state, text)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Metagame::States::Events::EventTierRequirementsView, Engine::UIBehaviour,
                             layout, elementTemplate)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Metagame::States::Events::EventTierView, Engine::UIBehaviour, tier, points,
                             bigRewards, smallRewards, requirements, claimButton, tierState, showProgress,
                             hasRequirements, tierAnchor, anchorProgressBar, anchor, isDirty)
