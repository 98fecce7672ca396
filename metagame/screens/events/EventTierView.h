#pragma once
// The views of a tier card and of its parts: the reward blocks and their tiles, and the requirement
// list and its lines. A card puts a marker object ("anchor") where its tier sits and hands it to the
// progress view; it lays its own rectangle out once on the first frame after binding.
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/rewards/RewardViews.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskView.h"
#include "metagame/screens/events/EventTierViewModel.h"
#include "ui/layouts/DynamicLayout.h"

namespace Tarsk::Code::Metagame::States::Events {

// A reward tile of a tier card: the icon and the amount, as every reward tile shows them.
class EventTierRewardView : public Views::RewardItemView {
public:
    EventTierRewardView() = default;
    ENGINE_DECLARE_FIELDS(EventTierRewardView)
};

class EventTierRewardsView : public Views::TarskView<EventTierRewardsViewModel> {
public:
    EventTierRewardsView() = default;
    ENGINE_DECLARE_FIELDS(EventTierRewardsView)

    // Serialised.
    Engine::Ref<ZEV::Layouts::DynamicLayout> layout;
    Engine::Ref<EventTierRewardView> elementTemplate;

protected:
    void CreateBindings() override;
};

class EventTierRequirementView : public Views::TarskView<EventTierRequirementViewModel> {
public:
    EventTierRequirementView() = default;
    ENGINE_DECLARE_FIELDS(EventTierRequirementView)

    // Serialised.
    Engine::Ref<Views::StateSwitch::TarskStateSwitch> state;
    Engine::Ref<Engine::TextLabel> text;

protected:
    void CreateBindings() override;
};

class EventTierRequirementsView : public Views::TarskView<EventTierRequirementsViewModel> {
public:
    EventTierRequirementsView() = default;
    ENGINE_DECLARE_FIELDS(EventTierRequirementsView)

    // Serialised.
    Engine::Ref<ZEV::Layouts::DynamicLayout> layout;
    Engine::Ref<EventTierRequirementView> elementTemplate;

protected:
    void CreateBindings() override;
};

class EventTierView : public Views::TarskView<EventTierViewModel> {
public:
    EventTierView() = default;
    ENGINE_DECLARE_FIELDS(EventTierView)

    // Serialised.
    Engine::Ref<Engine::TextLabel> tier;
    Engine::Ref<Engine::TextLabel> points;
    Engine::Ref<EventTierRewardsView> bigRewards;
    Engine::Ref<EventTierRewardsView> smallRewards;
    Engine::Ref<EventTierRequirementsView> requirements;
    Engine::Ref<Views::TarskButton> claimButton;
    Engine::Ref<Views::StateSwitch::TarskStateSwitch> tierState;
    Engine::Ref<Views::StateSwitch::TarskStateSwitch> showProgress;
    Engine::Ref<Views::StateSwitch::TarskStateSwitch> hasRequirements;
    Engine::Ref<Engine::Transform> tierAnchor;
    Engine::Ref<ZEV::MVVM::ProgressBar> anchorProgressBar;
    // The marker made at binding, and whether the card's rectangle waits to be laid out.
    Engine::Ref<Engine::SceneObject> anchor;
    bool isDirty = false;

protected:
    void CreateBindings() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace Tarsk::Code::Metagame::States::Events
