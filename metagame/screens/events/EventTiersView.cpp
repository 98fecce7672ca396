/*
 * Lays out an event's tier cards as a strip and works out each card's size from its contents. The
 * binding builds a new adapter from the card list, and the adapter asks the view for a size by
 * position. The view takes the reward counts and requirement texts from the card's view model, so
 * the calculation needs no card view. A change of the list also starts a routine that scrolls back
 * to the start, if the strip is active.
 */
#include "metagame/screens/events/EventTiersView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "metagame/screens/events/EventListBinding.h"
#include "metagame/screens/events/EventTexts.h"

namespace Tarsk::Code::Metagame::States::Events {

EventTiersView::TiersAdapter::TiersAdapter(Engine::Ref<EventTiersView> view, std::vector<Card> cards)
    : UniformListAdapter<Card>(view ? TemplateObject(view->elementTemplate) : Engine::Ref<Engine::SceneObject>(),
                                std::move(cards), true),
      tiersView(std::move(view)) {}

ZEV::Layouts::SizeCacheType EventTiersView::TiersAdapter::GetSizeCache(int) const {
    return ZEV::Layouts::SizeCacheType::Custom;
}

// A position outside the list or a null card also gives zero, so GetCardSize gets an existing
// card.
Engine::Vector2 EventTiersView::TiersAdapter::GetCustomElementSize(int position) const {
    if (!tiersView || position < 0 || position >= Count() || !models[static_cast<std::size_t>(position)]) return {};
    return tiersView->GetCardSize(*models[static_cast<std::size_t>(position)]);
}

// Example with the default settings: one big reward, three small ones and a longest text of 20
// characters. The names take 15 * 20 = 300, the requirements 45 + 300 + 40 = 385, and the width is
// 385 + 130 + 200 + 2 * 99 = 913. Without requirements the first term is 20, giving 548.
Engine::Vector2 EventTiersView::GetCardSize(const EventTierViewModel& card) const {
    auto count = [](const std::shared_ptr<EventTierRewardsViewModel>& rewards) {
        return rewards ? static_cast<float>(rewards->ViewModels()->Value().size()) : 0.0f;
    };
    const float big = count(card.BigRewards()->Value());
    const float small = count(card.SmallRewards()->Value());

    float requirementWidth = noRequirementsWidth;
    const auto& requirementList = card.Requirements()->Value();
    if (card.HasRequirements()->Value() == EventTierViewModel::ProgressStateTrue && requirementList) {
        int longest = 0;
        for (const auto& line : requirementList->ViewModels()->Value())
            longest = std::max(longest, ViewModels::EventTexts::CharacterCount(line->Text()->Value()));
        // Two lower limits apply: with the defaults a text of 5 characters counts as 145, not 75,
        // and the sum 45 + 145 + 40 = 230 is then raised to 350.
        const float names = std::max(requirementCharacterWidth * static_cast<float>(longest), minRequirementNameSize);
        requirementWidth = std::max(minRequirementsWidth, requirementSpaceWidth + names + requirementsNamesSpacing);
    }
    // The small rewards stand in columns of two.
    const float width =
        requirementWidth + numberSpaceWidth + bigRewardWidth * big + std::ceil(small * 0.5f) * smallRewardsColumnWidth;
    return {width, tierElementHeight};
}

void EventTiersView::Setup(std::shared_ptr<EventTiersViewModel> newViewModel) {
    TarskView::Setup(std::move(newViewModel));
    if (layout) layout->FlushChanges();
}

void EventTiersView::CreateBindings() {
    TarskView::CreateBindings();
    const auto& cards = this->viewModel->ViewModels();
    Engine::Ref<EventTiersView> self(this);
    Bind()
        .Layout(layout,
                [self, cards] {
                    // No list gives an adapter without cards.
                    return std::make_shared<TiersAdapter>(self, cards->Value().value_or(EventTiersViewModel::Cards{}));
                })
        ->ListenForChange(cards);
    Bind().Action(cards, [this](const EventTiersViewModel::CardList&) {
        if (sceneObject()->activeInHierarchy()) StartRoutine(ResetPosition());
    });
}

Engine::Routine EventTiersView::ResetPosition() {
    // Pending layout changes are applied first, so that the position is set on the new content.
    if (layout) layout->FlushChanges();
    if (scroll) scroll->SetHorizontalNormalizedPosition(0);
    co_yield nullptr;
}

void EventTiersView::OnDestroy() {
    StopAllRoutines();
    TarskView::OnDestroy();
}

} // namespace Tarsk::Code::Metagame::States::Events

// The stored fields of EventTiersView.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Metagame::States::Events::EventTiersView, Engine::UIBehaviour, layout,
                             elementTemplate, scroll, numberSpaceWidth, bigRewardWidth, smallRewardsColumnWidth,
                             minRequirementsWidth, requirementSpaceWidth, minRequirementNameSize,
                             requirementsNamesSpacing, requirementCharacterWidth, noRequirementsWidth,
                             tierElementHeight)
