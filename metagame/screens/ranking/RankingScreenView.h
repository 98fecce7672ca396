#pragma once
// The ranking screen's window: the location list, the prey row, the prey's title, the state of the
// leaderboard and its two lists, the one around the player scrolled to the player's line.
#include <cstdint>

#include "engine/scene/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskWindow.h"
#include "metagame/screens/ranking/RankingScreenViewModel.h"

namespace Tarsk::Views {
class LocationSelectView;
}

namespace Tarsk::Code::Metagame::States::RankingScreen {

class LeaderboardView;
class LureSelectView;

// Scrolls the list to the line at the index of its lines (the children of `content`): -1, or a list
// without children, to the top. The canvases are brought up to date first; the routine ends on the
// next frame.
Engine::Routine SnapRoutine(Engine::Ref<Engine::ScrollRect> scroll, Engine::Ref<Engine::Transform> content,
                            std::int32_t index);

class RankingScreenView : public ::Tarsk::Views::TarskWindow<RankingScreenViewModel> {
public:
    RankingScreenView() = default;

    ENGINE_DECLARE_FIELDS(RankingScreenView)

    // Serialised.
    Engine::Ref<::Tarsk::Views::LocationSelectView> locations;
    Engine::Ref<LureSelectView> lureSelect;
    Engine::Ref<::Tarsk::Views::StateSwitch::TarskStateSwitch> leaderboardStateSwitch;
    Engine::Ref<LeaderboardView> topView;
    Engine::Ref<LeaderboardView> neighborsView;
    Engine::Ref<Engine::TextLabel> targetText;
    Engine::Ref<Engine::ScrollRect> neighborsScrollRect;

    // The view model it shows.
    const std::shared_ptr<RankingScreenViewModel>& Model() const { return this->viewModel; }

    void SnapTo(std::int32_t index);

protected:
    void CreateBindings() override;
    void OnDestroy() override;
};

} // namespace Tarsk::Code::Metagame::States::RankingScreen

namespace Tarsk::Views {
// The name the window registry and the screen kits know the window by.
using RankingScreenView = ::Tarsk::Code::Metagame::States::RankingScreen::RankingScreenView;
}
