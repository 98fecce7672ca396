#pragma once
// The view of an event's tier strip. The strip sizes every card itself (its adapter's sizes are
// custom): a card grows with its rewards and with its longest requirement text. When the card list
// changes the strip applies it at once and scrolls back to its start.
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "metagame/screens/events/EventTierView.h"
#include "metagame/screens/events/EventTiersViewModel.h"
#include "ui/layouts/UniformListAdapter.h"

namespace Tarsk::Code::Metagame::States::Events {

class EventTiersView : public Views::TarskView<EventTiersViewModel> {
public:
    using Card = std::shared_ptr<EventTierViewModel>;

    // The strip's adapter: the cards from the template, each sized by the view that made it.
    class TiersAdapter : public ZEV::Layouts::UniformListAdapter<Card> {
    public:
        TiersAdapter(Engine::Ref<EventTiersView> tiersView, std::vector<Card> models);

        ZEV::Layouts::SizeCacheType GetSizeCache(int position) const override;
        // Zero once the view is gone.
        Engine::Vector2 GetCustomElementSize(int position) const override;

        const Engine::Ref<EventTiersView> tiersView;
    };

    EventTiersView() = default;
    ENGINE_DECLARE_FIELDS(EventTiersView)

    // The base set-up, then the layout applies the new cards at once.
    void Setup(std::shared_ptr<EventTiersViewModel> newViewModel) override;
    // The size of the card by the size settings.
    Engine::Vector2 GetCardSize(const EventTierViewModel& card) const;

    // Serialised.
    Engine::Ref<ZEV::Layouts::DynamicLayout> layout;
    Engine::Ref<EventTierView> elementTemplate;
    Engine::Ref<Engine::ScrollRect> scroll;
    float numberSpaceWidth = 130;
    float bigRewardWidth = 200;
    float smallRewardsColumnWidth = 99;
    float minRequirementsWidth = 350;
    float requirementSpaceWidth = 45;
    float minRequirementNameSize = 145;
    float requirementsNamesSpacing = 40;
    float requirementCharacterWidth = 15;
    float noRequirementsWidth = 20;
    float tierElementHeight = 375;

protected:
    void CreateBindings() override;
    void OnDestroy() override;

private:
    Engine::Routine ResetPosition();
};

} // namespace Tarsk::Code::Metagame::States::Events
