/*
 * Resolves an event, tier and task id to the task's content model, picks a handler by the
 * content's type and runs it. The round result and prey handlers compare what the task asks for
 * with the equipped lure, then equip a lure, open the album or go back; the other handlers go
 * straight to one window. The equipped lure is read from the player system at each check and is
 * not cached here. A missing player system counts as no equipped lure, while a missing event
 * system or window system throws where it is needed.
 */
#include "metagame/systems/events/EventSystemNavigation.h"

#include <exception>

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "game/context/IContext.h"
#include "game/ui/IWindowSystem.h"
#include "metagame/screens/album/ZombieAlbumView.h"
#include "metagame/screens/album/ZombieAlbumViewModel.h"

namespace Tarsk::Code::Metagame::Events {

namespace {

namespace Tasks = Content::Model::Events::Tasks;

// Serves the log messages only. A value without an entry in the name table still gives readable
// text: 42 without a name becomes "42".
std::string TypeName(Tasks::EventTaskType type) {
    for (const auto& entry : Tarsk::Utils::ContentEnum<Tasks::EventTaskType>::names)
        if (entry.value == static_cast<int>(type)) return std::string(entry.name);
    return std::to_string(static_cast<int>(type));
}

// The type field and the class of a content are separate facts: the table picks the handler by
// type, and this checks the class. The pointer form of dynamic_cast gives null on a mismatch,
// which is turned into the engine's exception. The returned reference lives only as long as the
// content.
template <class T> const T& As(const Tasks::EventTaskContentModel& content) {
    const auto* typed = dynamic_cast<const T*>(&content);
    if (!typed) throw Engine::InvalidCastException();
    return *typed;
}

constexpr const char* Prefix = "EventSystemNavigation.GoToTaskTarget: ";

} // namespace

EventSystemNavigation::EventSystemNavigation(std::shared_ptr<Systems::EventSystem> eventSystem,
                                             std::shared_ptr<Systems::IPlayerSystem> playerSystem,
                                             std::shared_ptr<Systems::ILureSystem> lureSystem)
    : eventSystem(std::move(eventSystem)), playerSystem(std::move(playerSystem)), lureSystem(std::move(lureSystem)) {
    // The lambdas hold a raw this, so the entries are valid only while this object lives, and a
    // copied table would still call this object.
    typeToAction = {
        {TaskType::ROUND_RESULT, [this](const TaskContent& c) { NavigateRoundResult(c); }},
        {TaskType::PREY, [this](const TaskContent& c) { NavigatePreyTask(c); }},
        {TaskType::CURRENCY_CHANGE, [this](const TaskContent& c) { NavigateCurrencyChange(c); }},
        {TaskType::GET_LURE, [this](const TaskContent& c) { NavigateGetLure(c); }},
        {TaskType::UPGRADE_LURE, [this](const TaskContent& c) { NavigateUpgradeLure(c); }},
    };
}

void EventSystemNavigation::GoToTaskTarget(const std::string& eventId, const std::string& tierId,
                                           const std::string& taskId) {
    std::string line = Prefix;
    line += eventId;
    line += ", ";
    line += tierId;
    line += ", ";
    line += taskId;
    Engine::Debug::Log(line);
    // This check and the two lookups below stand outside the try block, so what they throw reaches
    // the caller; only exceptions from the handler are logged and dropped.
    if (!eventSystem) throw Engine::NullReferenceException("EventSystemNavigation: there is no event system");
    auto tierContent = eventSystem->GetTierContentModel(eventId, tierId);
    auto taskContent = Systems::EventSystem::GetTaskContentModel(tierContent, taskId);
    if (!taskContent) {
        std::string message = Prefix;
        message += "there is no content model for task ";
        message += taskId;
        message += " in tier ";
        message += tierId;
        message += " in event ";
        message += eventId;
        Engine::Debug::LogError(message);
        return;
    }
    const auto action = typeToAction.find(taskContent->type);
    // A type without a table entry is logged as an error and the player stays where they are. A
    // new task type needs an entry in the constructor to become reachable.
    if (action == typeToAction.end()) {
        std::string message = Prefix;
        message += "navigation to task type ";
        message += TypeName(taskContent->type);
        message += " is not implemented!";
        Engine::Debug::LogError(message);
        return;
    }
    try {
        action->second(*taskContent);
    } catch (const std::exception& error) {
        std::string message = Prefix;
        message += "navigation to task type ";
        message += TypeName(taskContent->type);
        message += " had an error ";
        message += error.what();
        message += "!";
        Engine::Debug::LogError(message);
    }
}

// Null means either no player or no lure equipped; the callers treat both alike.
std::shared_ptr<Systems::ILureModel> EventSystemNavigation::EquippedLure() const {
    auto player = playerSystem ? playerSystem->Player() : nullptr;
    return player ? player->EquippedLure()->Value() : nullptr;
}

bool EventSystemNavigation::NeedToSetZombieById(const std::optional<std::string>& zombieId) const {
    // No lure named means that any lure will do. A true result therefore implies that the id has a
    // value, which is what lets the handlers dereference task.lureId without a check of their own.
    if (!zombieId) return false;
    auto lure = EquippedLure();
    return !lure || lure->Id()->Value() != zombieId;
}

bool EventSystemNavigation::NeedToSetZombieByRarity(RarityCondition zombieRarity) const {
    if (zombieRarity == RarityCondition::ANY) return false;
    auto lure = EquippedLure();
    // Without a lure system the prey's rarity cannot be looked up, so the answer is that a change
    // is needed.
    if (!lure || !lureSystem) return true;
    auto prey = lureSystem->GetContentModel(*lure);
    // The condition's numbers run one above the prey rarity's: a prey rarity of 2 meets condition
    // 3 and fails condition 4. Renumbering either enum alone breaks the match.
    return !prey || static_cast<int>(zombieRarity) != static_cast<int>(prey->rarity) + 1;
}

void EventSystemNavigation::EquipLureOrOpenZombieAlbum(const std::string& lureId) {
    if (!lureSystem) throw Engine::NullReferenceException("EventSystemNavigation: there is no lure system");
    if (!lureSystem->CanEquip(lureId)) {
        OpenZombieAlbum(lureId);
        return;
    }
    // The window change follows at once, so the equip may still be running when the previous
    // window shows, and an equip that fails later does not bring the player back here.
    lureSystem->Equip(lureId).Forget();
    OpenMainMenu();
}

void EventSystemNavigation::OpenZombieAlbum(const std::optional<std::string>& zombieId) {
    auto context = Context();
    auto windows = context ? context->Get<Systems::IWindowSystem>() : nullptr;
    if (!windows) throw Engine::NullReferenceException("EventSystemNavigation: there is no window system");
    auto model = std::make_shared<ViewModels::ZombieAlbumViewModel>(context, zombieId);
    windows->ChangeWindow<Views::ZombieAlbumView>(model).Forget();
}

void EventSystemNavigation::OpenMainMenu() {
    auto context = Context();
    auto windows = context ? context->Get<Systems::IWindowSystem>() : nullptr;
    if (!windows) throw Engine::NullReferenceException("EventSystemNavigation: there is no window system");
    // No window is named, so what the player sees depends on the window history of the default
    // layer.
    windows->BackToPreviousWindow(ViewModels::WindowLayer::Default).Forget();
}

void EventSystemNavigation::NavigateRoundResult(const TaskContent& content) {
    const auto& task = As<Tasks::RoundResultTaskContentModel>(content);
    // A named lure that is already equipped does not end the checks: the rarity below is still
    // compared, so a task with both conditions needs both met.
    if (NeedToSetZombieById(task.lureId)) {
        EquipLureOrOpenZombieAlbum(*task.lureId);
        return;
    }
    if (NeedToSetZombieByRarity(task.lureRarity)) {
        // The album is where the player picks the lure: going back would leave it at once.
        auto lure = lureSystem ? lureSystem->GetLureByRarity(task.lureRarity) : nullptr;
        OpenZombieAlbum(lure ? lure->Id()->Value() : std::nullopt);
        return;
    }
    OpenMainMenu();
}

void EventSystemNavigation::NavigatePreyTask(const TaskContent& content) {
    const auto& task = As<Tasks::PreyHuntTaskContentModel>(content);
    // The named lure counts only for the primary prey status; otherwise it is ignored and the
    // level alone decides. When the lure has to be changed, the star check below is not reached.
    if (task.preyStatus == Tasks::PreyStatusCondition::PRIMARY && NeedToSetZombieById(task.lureId)) {
        EquipLureOrOpenZombieAlbum(*task.lureId);
        return;
    }
    auto lure = EquippedLure();
    // No lure counts as level 0, so a task for 0 stars goes back and one for 1 star opens the
    // album. With a lure of level 2, a task for 3 stars opens the album and one for 2 goes back.
    const int level = lure ? lure->Level()->Value() : 0;
    if (level < task.preyStars)
        OpenZombieAlbum(std::nullopt);
    else
        OpenMainMenu();
}

void EventSystemNavigation::NavigateCurrencyChange(const TaskContent&) { OpenMainMenu(); }

void EventSystemNavigation::NavigateGetLure(const TaskContent&) { OpenMainMenu(); }

void EventSystemNavigation::NavigateUpgradeLure(const TaskContent&) { OpenZombieAlbum(std::nullopt); }

} // namespace Tarsk::Code::Metagame::Events
