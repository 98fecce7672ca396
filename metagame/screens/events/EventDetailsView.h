#pragma once
// The view of the selected event's details in the events hub: title, description, the short
// leaderboard with the ranking reward's button, their two state switches and the full ranking button.
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskViewElement.h"
#include "metagame/screens/events/EventDetailsViewModel.h"
#include "metagame/screens/events/EventShortLeaderboardView.h"

namespace Tarsk::Views {

class EventDetailsView : public ViewModels::TarskViewElement<ViewModels::EventDetailsViewModel> {
public:
    EventDetailsView() = default;

    ENGINE_DECLARE_FIELDS(EventDetailsView)

    // Serialised.
    Engine::Ref<Engine::TextLabel> title;
    Engine::Ref<Engine::TextLabel> description;
    Engine::Ref<TarskButton> fullRankButton;
    Engine::Ref<Code::Metagame::States::Events::EventShortLeaderboardView> leaderboard;
    Engine::Ref<Code::Metagame::States::Events::EventLeaderboardRewardView> reward;
    Engine::Ref<StateSwitch::TarskStateSwitch> leaderboardStatus;
    Engine::Ref<StateSwitch::TarskStateSwitch> rewardStatus;

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
