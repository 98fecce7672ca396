/*
 * Declares the views as a nest of templates: the list repeats its line template, and a line
 * repeats its reward template. The serialised fields are listed again by name in the field
 * definitions of the .cpp, so a field added, renamed or removed here has to be matched there.
 */
#pragma once
// The views of an event leaderboard list, of one line with its rewards and claim button, and of one
// reward.
#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/rewards/RewardItemViewModelGenerator.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskView.h"
#include "metagame/screens/events/EventLeaderboardEntryViewModel.h"
#include "metagame/screens/events/EventLeaderboardViewModel.h"
#include "metagame/screens/ranking/LeaderboardView.h"

namespace Tarsk::Code::Metagame::States::EventRanks {

// Bound to one reward item; a line's rewardTemplate is of this type and is repeated for each of
// its rewards.
class EventLeaderboardRewardEntryView : public ::Tarsk::Views::TarskView<RewardItemViewModel> {
public:
    EventLeaderboardRewardEntryView() = default;

    ENGINE_DECLARE_FIELDS(EventLeaderboardRewardEntryView)

    // Serialised.
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::TextLabel> amount;

protected:
    void CreateBindings() override;
};

// CreateBindings passes the whole view to RankingScreen::BindLineParts and does not itself touch
// the six fields from placeStateSwitch to pointsText.
class EventLeaderboardEntryView : public ::Tarsk::Views::TarskView<EventLeaderboardEntryViewModel> {
public:
    EventLeaderboardEntryView() = default;

    ENGINE_DECLARE_FIELDS(EventLeaderboardEntryView)

    // Serialised.
    Engine::Ref<::Tarsk::Views::StateSwitch::TarskStateSwitch> placeStateSwitch;
    Engine::Ref<Engine::Image> avatarImage;
    Engine::Ref<Engine::TextLabel> nameText;
    Engine::Ref<Engine::TextLabel> levelText;
    Engine::Ref<Engine::TextLabel> rankText;
    Engine::Ref<Engine::TextLabel> pointsText;
    // Works together with layout: if either is unset, no rewards are laid out.
    Engine::Ref<EventLeaderboardRewardEntryView> rewardTemplate;
    Engine::Ref<Engine::SceneObject> layout;
    // Optional; hidden or shown as a whole object by the view model's IsButtonOn.
    Engine::Ref<::Tarsk::Views::TarskButton> claimButton;

protected:
    void CreateBindings() override;
};

class EventLeaderboardView : public ::Tarsk::Views::TarskView<EventLeaderboardViewModel> {
public:
    using EventLeaderboardAdapter = RankingScreen::LinesAdapter<EventLeaderboardEntryViewModel, EventLeaderboardView>;

    EventLeaderboardView() = default;

    ENGINE_DECLARE_FIELDS(EventLeaderboardView)

    // Serialised: the object whose dynamic layout holds the lines, and the line template.
    Engine::Ref<Engine::SceneObject> layout;
    Engine::Ref<EventLeaderboardEntryView> elementTemplate;
    // Stored with the other fields, so this number is just the default.
    float itemHeight = 123.6f;

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Code::Metagame::States::EventRanks
