#pragma once
// The strip of an event's tier cards, one per tier in order, made at once for the event shown.
#include <memory>
#include <optional>
#include <vector>

#include "game/content/EventContentModel.h"
#include "metagame/screens/events/EventTierViewModel.h"

namespace Tarsk::Code::Metagame::States::Events {

class EventTiersViewModel : public ViewModels::TarskViewModel {
public:
    using Cards = std::vector<std::shared_ptr<EventTierViewModel>>;
    // None when there is no event; an event without tiers leaves the list empty.
    using CardList = std::optional<Cards>;
    using ContentPtr = std::shared_ptr<const Content::Model::Events::EventContentModel>;

    // No event sets the list to none. NullReferenceException without an event system.
    EventTiersViewModel(std::shared_ptr<IContext> context, EventTierViewModel::EventPtr eventModel, ContentPtr contentModel,
                        std::shared_ptr<Systems::EventSystem> eventSystem,
                        std::shared_ptr<IEventTierAnchors> eventProgressViewModel);

    const std::shared_ptr<ZEV::MVVM::ModifiableValue<CardList>>& ViewModels() const { return viewModels; }

    std::shared_ptr<EventTierViewModel> CreateViewModel(const EventTierViewModel::TierPtr& tier, int index) const;
    // The next tier's conditions; none for the last tier and when the player meets them all.
    std::optional<EventTierViewModel::Conditions> GetNextTierRequirements(int index) const;

private:
    std::shared_ptr<ZEV::MVVM::ModifiableValue<CardList>> viewModels =
        std::make_shared<ZEV::MVVM::ModifiableValue<CardList>>(Cards{});
    EventTierViewModel::EventPtr eventModel;
    ContentPtr contentModel;
    std::shared_ptr<Systems::EventSystem> eventSystem;
    std::shared_ptr<IEventTierAnchors> eventProgressViewModel;
};

} // namespace Tarsk::Code::Metagame::States::Events
