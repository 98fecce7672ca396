#pragma once
// The event ranking window: the state of the leaderboard and its two lists, the one around the
// player scrolled to the player's line (also when the lines were there before the window listened).
#include <cstdint>

#include "engine/base/Event.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskWindow.h"
#include "metagame/screens/events/EventRankingScreenViewModel.h"

namespace Tarsk::Code::Metagame::States::EventRanks {

class EventLeaderboardView;

class EventRankingScreenView : public ::Tarsk::Views::TarskWindow<EventRankingScreenViewModel> {
public:
    EventRankingScreenView() = default;

    ENGINE_DECLARE_FIELDS(EventRankingScreenView)

    // Serialised.
    Engine::Ref<::Tarsk::Views::StateSwitch::TarskStateSwitch> leaderboardStateSwitch;
    Engine::Ref<EventLeaderboardView> topView;
    Engine::Ref<EventLeaderboardView> neighborsView;
    Engine::Ref<Engine::ScrollRect> neighborsScrollRect;

    const std::shared_ptr<EventRankingScreenViewModel>& Model() const { return this->viewModel; }

    void SnapTo(std::int32_t index);
    Engine::Task<> OnExit() override;

protected:
    void CreateBindings() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    std::shared_ptr<EventRankingScreenViewModel> subscribed;
    Engine::EventHandle snapHandle = 0;
};

} // namespace Tarsk::Code::Metagame::States::EventRanks
