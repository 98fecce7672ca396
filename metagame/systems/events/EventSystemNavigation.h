#pragma once
// Takes the player from an event task to where it can be done: equips the task's lure when that is
// all that is missing, opens the lure album, or returns to the previous window of the default layer.
// Equipping and window changes are started without waiting; their failures go to the unobserved
// failures. A failure inside a navigation is logged and goes no further.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/content/EventTaskContentModel.h"
#include "game/context/System.h"
#include "game/player/IPlayerSystem.h"
#include "metagame/systems/ILureSystem.h"
#include "metagame/systems/events/EventSystem.h"

namespace Tarsk::Code::Metagame::Events {

class EventSystemNavigation : public Systems::System {
public:
    using TaskContent = Content::Model::Events::Tasks::EventTaskContentModel;
    using TaskType = Content::Model::Events::Tasks::EventTaskType;
    using RarityCondition = Content::Model::Events::Tasks::RarityCondition;
    using Navigation = std::function<void(const TaskContent&)>;

    EventSystemNavigation(std::shared_ptr<Systems::EventSystem> eventSystem,
                          std::shared_ptr<Systems::IPlayerSystem> playerSystem,
                          std::shared_ptr<Systems::ILureSystem> lureSystem);

    void GoToTaskTarget(const std::string& eventId, const std::string& tierId, const std::string& taskId);

    // InvalidCastException for a content of another class than the type's.
    void NavigateRoundResult(const TaskContent& content);
    void NavigatePreyTask(const TaskContent& content);
    void NavigateCurrencyChange(const TaskContent& content);
    void NavigateGetLure(const TaskContent& content);
    void NavigateUpgradeLure(const TaskContent& content);

    // True when the lure is named and is not the equipped one.
    bool NeedToSetZombieById(const std::optional<std::string>& zombieId) const;
    // True when a rarity is asked for and the equipped lure's prey has another (or no lure is equipped).
    bool NeedToSetZombieByRarity(RarityCondition zombieRarity) const;
    void EquipLureOrOpenZombieAlbum(const std::string& lureId);
    // None: no lure preselected.
    void OpenZombieAlbum(const std::optional<std::string>& zombieId);
    void OpenMainMenu();

private:
    std::shared_ptr<Systems::ILureModel> EquippedLure() const;

    std::shared_ptr<Systems::EventSystem> eventSystem;
    std::shared_ptr<Systems::IPlayerSystem> playerSystem;
    std::shared_ptr<Systems::ILureSystem> lureSystem;
    std::map<TaskType, Navigation> typeToAction;
};

} // namespace Tarsk::Code::Metagame::Events
