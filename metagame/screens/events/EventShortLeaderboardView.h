#pragma once
// The views of the event details' short leaderboard, of one of its lines and of the leaderboard
// reward's claim button. Names are shown without rich text, as the players typed them.
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskView.h"
#include "metagame/screens/events/EventShortLeaderboardViewModel.h"
#include "ui/layouts/DynamicLayout.h"

namespace Tarsk::Code::Metagame::States::Events {

class ShortLeaderboardEntryView : public Views::TarskView<ShortLeaderboardEntryViewModel> {
public:
    // The opacity of a dimmed line.
    static constexpr float InactiveAlpha = 0.5f;

    ShortLeaderboardEntryView() = default;
    ENGINE_DECLARE_FIELDS(ShortLeaderboardEntryView)

    // Serialised.
    Engine::Ref<Engine::TextLabel> playerName;
    Engine::Ref<Engine::TextLabel> points;
    Engine::Ref<Engine::Image> avatar;
    Engine::Ref<Views::StateSwitch::TarskStateSwitch> placeState;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

protected:
    void CreateBindings() override;
};

class EventShortLeaderboardView : public Views::TarskView<EventShortLeaderboardViewModel> {
public:
    EventShortLeaderboardView() = default;
    ENGINE_DECLARE_FIELDS(EventShortLeaderboardView)

    // Serialised.
    Engine::Ref<ZEV::Layouts::DynamicLayout> layout;
    Engine::Ref<ShortLeaderboardEntryView> elementTemplate;

protected:
    void CreateBindings() override;
};

class EventLeaderboardRewardView : public Views::TarskView<EventLeaderboardRewardViewModel> {
public:
    EventLeaderboardRewardView() = default;
    ENGINE_DECLARE_FIELDS(EventLeaderboardRewardView)

    // Serialised.
    Engine::Ref<Views::TarskButton> claimButton;

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Code::Metagame::States::Events
