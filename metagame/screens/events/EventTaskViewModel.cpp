/*
 * Turns one event task into the texts, switch states and click command that its row shows. The
 * constructor looks up the services, subscribes to two task signals and sets what stays fixed for
 * the row: icon, name, description and points. UpdateProgress and UpdateState compute the rest,
 * once at construction and again when a signal carries this row's three ids. The data comes from
 * the task model handed in and from the event system's task and content records, either of which
 * may be absent. A description is a localised template whose {placeholders} are replaced according
 * to the task's kind.
 */
#include "metagame/screens/events/EventTaskViewModel.h"

#include <utility>

#include "core/base/DelegateCommand.h"
#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/content/IContentSystem.h"
#include "game/context/ILockitSystem.h"
#include "game/context/SignalWatcher.h"
#include "metagame/screens/events/EventTexts.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/systems/events/EventSignals.h"
#include "metagame/systems/events/EventSystem.h"
#include "metagame/systems/events/EventSystemNavigation.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::ViewModels {

namespace {

namespace Tasks = Content::Model::Events::Tasks;
using EventTexts::EnumName;
using EventTexts::ReplaceAll;

template <class T> std::shared_ptr<T> Require(const std::shared_ptr<IContext>& context, const char* name) {
    return Parts::Require<T>(context, "EventTaskViewModel", name);
}

void ReplaceNumber(std::string& text, std::string_view placeholder, int number) {
    ReplaceAll(text, placeholder, Engine::ToString(number));
}

// A placeholder whose source the content lacks stays in the text.
void ReplaceFound(std::string& text, std::string_view placeholder, const std::optional<std::string>& value) {
    if (value) ReplaceAll(text, placeholder, *value);
}

// The names of the tags, one per set flag where a value holds several.
std::vector<std::string> TagNames(const std::vector<Content::Model::Animals::PreyTags>& tags) {
    using Tag = Content::Model::Animals::PreyTags;
    // A tag equal to a listed value takes that name. Otherwise it is read as a bit set and gives a
    // name for each listed value that shares a bit with it: with values 1, 2 and 4 listed, a tag
    // of 5 gives the names of 1 and 4. The exact match has to come first, or a listed value that
    // is itself a combination would be split into its parts.
    std::vector<std::string> names;
    for (const Tag tag : tags) {
        bool named = false;
        for (const auto& entry : Utils::ContentEnum<Tag>::names)
            if (entry.value == static_cast<std::int64_t>(tag)) {
                names.emplace_back(entry.name);
                named = true;
            }
        if (named) continue;
        for (const auto& entry : Utils::ContentEnum<Tag>::names)
            if ((static_cast<std::int64_t>(tag) & entry.value) != 0) names.emplace_back(entry.name);
    }
    return names;
}

} // namespace

// The parameters event, tier and task are moved into the members, so the body must read eventId,
// tierId and model instead. context is copied to the base because the body still needs it.
EventTaskViewModel::EventTaskViewModel(std::shared_ptr<IContext> context, std::string event, std::string tier,
                                       TaskPtr task)
    : TarskViewModel(context), eventId(std::move(event)), tierId(std::move(tier)), model(std::move(task)) {
    if (!model) throw Engine::NullReferenceException("EventTaskViewModel: no task model");
    eventSystem = Require<Systems::EventSystem>(context, "EventSystem");
    // Fetched with Get and not Require, so a row can be built without navigation; its absence
    // matters only when an in-progress task is clicked.
    navigation = context->Get<Code::Metagame::Events::EventSystemNavigation>();
    lockitSystem = Require<Systems::ILockitSystem>(context, "ILockitSystem");
    contentSystem = Require<Systems::IContentSystem>(context, "IContentSystem");
    // Looked up once and kept; UpdateState tests it for null and reads its lock flag afresh each
    // time.
    tierModel = Systems::EventSystem::GetEventTier(eventSystem->GetEvent(eventId), tierId);

    namespace Signals = Code::Signals;
    auto& signals = context->Signals();
    // Both handlers capture a raw this, so the watchers must not stay connected after the row is
    // gone.
    Register(std::make_shared<Signals::SignalWatcher<std::string, std::string, std::string, std::int32_t>>(
        [this](const std::string& e, const std::string& t, const std::string& id, std::int32_t p) {
            OnEventTaskChanged(e, t, id, p);
        },
        signals.Get<Systems::EventTaskProgressChanged>()));
    Register(std::make_shared<Signals::SignalWatcher<std::string, std::string, std::string>>(
        [this](const std::string& e, const std::string& t, const std::string& id) { OnEventTaskClaimed(e, t, id); },
        signals.Get<Systems::EventTaskClaimed>()));

    // Either lookup may come back null. Without content the name and description are empty;
    // without a system task the progress switch stays off and the limit is shown as 0.
    auto systemTask = eventSystem->GetEventTask(eventId, tierId, model->Id());
    auto content = eventSystem->GetTaskContentModel(eventId, tierId, model->Id());

    const std::string iconName = Systems::EventSystem::GetTaskIconAssetName(content.get());
    icon->Setup(std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(iconName));
    name->Setup(content ? Localised(content->nameId) : std::string());
    description->Setup(GetTaskDescription(systemTask, content.get()));
    // The points carry a leading plus sign: 50 points read "+50".
    std::string points = "+";
    points += Engine::ToString(eventSystem->GetTaskPoints(eventId, tierId, model->Id()));
    value->Setup(std::move(points));

    // A task that needs a single repeat has no progress worth showing, so the switch turns on from
    // a limit of 2.
    progressSwitchState->Setup(systemTask && systemTask->Limit > 1 ? True : False);
    typeSwitchState->Setup(iconName.empty() ? False : True);

    clicked = std::make_shared<ZEV::Base::DelegateCommand<TaskPtr>>(Parts::Gate(context),
                                                                    [this](TaskPtr argument) { OnClick(argument); });
    // The signals report later changes only, so the first progress and state are computed here,
    // once the services, tierModel and model they read are in place.
    UpdateProgress();
    UpdateState();
}

std::string EventTaskViewModel::Localised(const std::optional<std::string>& key) const {
    return lockitSystem->GetLockit(key);
}

// No value means that there is no id or no such record, and ReplaceFound then leaves the
// placeholder alone. A record that lacks a title id still goes through Localised and so does count
// as found.
std::optional<std::string> EventTaskViewModel::PreyTitle(const std::optional<std::string>& preyId) const {
    auto prey = preyId ? contentSystem->GetPreyContentModel(*preyId) : nullptr;
    if (!prey) return std::nullopt;
    return Localised(prey->titleId);
}

std::optional<std::string> EventTaskViewModel::WeaponName(const std::optional<std::string>& weaponId) const {
    auto weapon = weaponId ? contentSystem->GetWeaponContentModel(*weaponId) : nullptr;
    if (!weapon) return std::nullopt;
    return Localised(weapon->nameId);
}

std::optional<std::string> EventTaskViewModel::LocationTitle(const std::optional<std::string>& locationId) const {
    auto location = locationId ? contentSystem->GetLocationContentModel(*locationId) : nullptr;
    if (!location) return std::nullopt;
    return Localised(location->TitleId);
}

// The signals are shared by the tasks of all events and tiers, so a row compares all three ids
// before it reacts.
bool EventTaskViewModel::Matches(const std::string& e, const std::string& t, const std::string& id) const {
    return e == eventId && t == tierId && id == model->Id();
}

void EventTaskViewModel::UpdateProgress() {
    progressNormalized->Setup(eventSystem->GetTaskProgressNormalized(eventId, tierId, model->Id()));
    auto systemTask = eventSystem->GetEventTask(eventId, tierId, model->Id());
    const std::string repeatsKey = RepeatsKey;
    // The count comes from the row's model but the limit from the event system's task. With
    // progress 2 and limit 5 the repeats text is given 2 and 5.
    std::string text = EventTexts::Format("EventTaskViewModel.UpdateProgress", repeatsKey, Localised(repeatsKey),
                                          model->Progress, systemTask ? systemTask->Limit : 0);
    // Streaks are shown only when more than one is needed, and they go before the repeats, three
    // spaces apart. With Streak 1 of 3 and progress 2 of 5, the line holds the streak text for 1
    // and 3, then the repeat text for 2 and 5.
    if (model->StreakLimit > 1) {
        const std::string streaksKey = StreaksKey;
        std::string streaks = EventTexts::Format("EventTaskViewModel.UpdateProgress", streaksKey, Localised(streaksKey),
                                                 model->Streak, model->StreakLimit);
        streaks += "   ";
        streaks += text;
        text = std::move(streaks);
    }
    progress->Setup(std::move(text));
}

// The order of the tests sets the priority. An ended event locks the row even if its task was
// claimed or could be claimed, and a claimed task is not offered again. A completed task that is
// neither claimed nor claimable shows as locked, as does one in a locked tier; what remains is in
// progress. claimPending plays no part, so a row waiting for its confirmation still reads as ready
// to claim.
void EventTaskViewModel::UpdateState() {
    auto event = eventSystem->GetEvent(eventId);
    const char* state = StateInProgress;
    if (event && event->HasEnded())
        state = StateLocked;
    else if (model->IsClaimed)
        state = StateClaimed;
    else if (eventSystem->IsTaskClaimable(eventId, tierId, model->Id()))
        state = StateReadyToClaim;
    else if (model->IsCompleted || (tierModel && tierModel->IsLocked))
        state = StateLocked;
    taskSwitchState->Setup(state);
}

// The progress number in the signal is ignored. Both updates read the model and the event system
// again, so these must already hold the new values when the signal fires.
void EventTaskViewModel::OnEventTaskChanged(const std::string& e, const std::string& t, const std::string& id, int) {
    if (!Matches(e, t, id)) return;
    UpdateProgress();
    UpdateState();
}

void EventTaskViewModel::OnEventTaskClaimed(const std::string& e, const std::string& t, const std::string& id) {
    if (!Matches(e, t, id)) return;
    // Cleared for any confirmed claim of this task, including one that was not started from this
    // row.
    claimPending = false;
    UpdateState();
}

void EventTaskViewModel::OnClick(const TaskPtr& argument) {
    // A click without an argument falls back to the row's own task.
    const std::string& taskId = argument ? argument->Id() : model->Id();
    const std::string& state = taskSwitchState->Value();
    if (state == StateInProgress) {
        if (!navigation)
            throw Engine::NullReferenceException("EventTaskViewModel: there is no EventSystemNavigation");
        navigation->GoToTaskTarget(eventId, tierId, taskId);
        return;
    }
    if (state == StateReadyToClaim && !claimPending) {
        // Set before the call, so that a confirmation raised while ClaimTask is still running can
        // clear it. Set afterwards, the flag would stay true and block later claims from this row.
        claimPending = true;
        eventSystem->ClaimTask(eventId, tierId, taskId);
        return;
    }
    // Reached for locked and claimed rows, and for a ready row whose claim is still pending; the
    // click is logged and nothing else happens.
    std::string line = "Unsupported action for task: ";
    line += eventId;
    line += " ";
    line += tierId;
    line += " ";
    line += taskId;
    Engine::Debug::Log(line);
}

std::string EventTaskViewModel::GetTaskDescription(const TaskPtr& task, const TaskContent* content) const {
    if (!content) return {};
    std::string text = Localised(content->descriptionId);
    // There is no default case: RANDOM_TASK, or a value outside the enum's names, gives the
    // localised text with its placeholders untouched.
    switch (content->type) {
    case Tasks::EventTaskType::ROUND_RESULT: return GetRoundResultTaskDesc(std::move(text), task, *content);
    case Tasks::EventTaskType::PREY: return GetPreyHuntTaskDesc(std::move(text), task, *content);
    case Tasks::EventTaskType::CURRENCY_CHANGE: return GetCurrencyChangeTaskDesc(std::move(text), *content);
    case Tasks::EventTaskType::GET_LURE: return GetGetLureTaskDesc(std::move(text), *content);
    case Tasks::EventTaskType::UPGRADE_LURE: return GetUpgradeLureTaskDesc(std::move(text), *content);
    case Tasks::EventTaskType::RANDOM_TASK: break;
    }
    return text;
}

void EventTaskViewModel::FillLure(std::string& text, const std::optional<std::string>& lureId,
                                  Tasks::RarityCondition rarity) const {
    ReplaceFound(text, "{lureId}", PreyTitle(lureId));
    // The enum value's name serves as the localisation key.
    ReplaceAll(text, "{lureRarity}", Localised(EnumName(rarity)));
}

std::string EventTaskViewModel::GetRoundResultTaskDesc(std::string text, const TaskPtr& task,
                                                       const TaskContent& content) const {
    // The type field chose this method, but the record's class is what provides the fields. If the
    // two disagree, the cast gives null and the text is returned unfilled.
    const auto* round = dynamic_cast<const Tasks::RoundResultTaskContentModel*>(&content);
    if (!round) return text;
    ReplaceFound(text, "{lureId}", PreyTitle(round->lureId));
    ReplaceFound(text, "{weaponId}", WeaponName(round->weaponId));
    ReplaceFound(text, "{locationId}", LocationTitle(round->locationId));
    ReplaceAll(text, "{lureRarity}", Localised(EnumName(round->lureRarity)));
    // Numbers are filled in even when they are 0, unlike the ids above, which may leave their
    // placeholder. The streak limit alone depends on the system task being there.
    ReplaceNumber(text, "{minBarricadePercentage}", round->minBarricadePercentage);
    if (task) ReplaceNumber(text, "{streakLimit}", task->StreakLimit);
    ReplaceNumber(text, "{lureLevel}", round->lureLevel);
    ReplaceNumber(text, "{maxComboLevel}", round->maxComboLevel);
    ReplaceNumber(text, "{totalWeakPointHits}", round->totalWeakPointHits);
    ReplaceNumber(text, "{weaponLevel}", round->weaponLevel);
    ReplaceNumber(text, "{secondaryPreyPoints}", round->secondaryPreysPoints);
    ReplaceNumber(text, "{primaryPreysPoints}", round->primaryPreysPoints);
    ReplaceNumber(text, "{totalPoints}", round->totalPoints);
    return text;
}

std::string EventTaskViewModel::GetPreyHuntTaskDesc(std::string text, const TaskPtr& task,
                                                    const TaskContent& content) const {
    const auto* hunt = dynamic_cast<const Tasks::PreyHuntTaskContentModel*>(&content);
    if (!hunt) return text;
    ReplaceFound(text, "{preyId}", PreyTitle(hunt->preyId));
    ReplaceFound(text, "{weaponId}", WeaponName(hunt->weaponId));
    if (hunt->weaponId) {
        // Trait placeholders are filled only if the weapon's record exists, because the trait
        // index is looked up in it.
        if (auto weapon = contentSystem->GetWeaponContentModel(*hunt->weaponId)) {
            int number = 0;
            for (const auto& [traitId, traitValue] : hunt->weaponTraitValues) {
                // Traits are numbered from 1 in the iteration order of weaponTraitValues, so the
                // first fills {weaponTrait1}, {traitIndex1} and {traitValue1}. The number advances
                // even when a trait has no record; then only its name placeholder remains, while
                // index and value are still filled.
                const std::string entry = Engine::ToString(++number) + "}";
                auto trait = contentSystem->GetWeaponTraitContentModel(*hunt->weaponId, traitId);
                if (trait) ReplaceAll(text, "{weaponTrait" + entry, Localised(trait->nameId));
                const int index = contentSystem->GetWeaponTraitIndex(*weapon, traitId);
                // The index is shown counting from one, so index 0 reads "1".
                ReplaceNumber(text, "{traitIndex" + entry, index + 1);
                ReplaceAll(text, "{traitValue" + entry, Engine::ToString(traitValue));
            }
        }
    }
    ReplaceFound(text, "{locationId}", LocationTitle(hunt->locationId));
    // Without tags the placeholder stays in the text. Otherwise each tag name is localised and the
    // results are joined with ", ".
    if (hunt->preyTags && !hunt->preyTags->empty()) {
        std::string tags;
        for (const auto& tag : TagNames(*hunt->preyTags)) {
            if (!tags.empty()) tags += ", ";
            tags += Localised(tag);
        }
        ReplaceAll(text, "{preyTags}", tags);
    }
    ReplaceAll(text, "{preyRarity}", Localised(EnumName(hunt->preyRarity)));
    ReplaceAll(text, "{preyStatus}", Localised(EnumName(hunt->preyStatus)));
    if (task) ReplaceNumber(text, "{streakLimit}", task->StreakLimit);
    ReplaceNumber(text, "{preyScore}", hunt->preyScore);
    ReplaceNumber(text, "{stars}", hunt->preyStars);
    ReplaceNumber(text, "{comboLevel}", hunt->comboLevel);
    ReplaceNumber(text, "{weaponLevel}", hunt->weaponLevel);
    ReplaceNumber(text, "{numberOfPreys}", hunt->numberOfPreys);
    return text;
}

std::string EventTaskViewModel::GetCurrencyChangeTaskDesc(std::string text, const TaskContent& content) const {
    const auto* change = dynamic_cast<const Tasks::CurrencyChangeTaskContentModel*>(&content);
    if (!change) return text;
    // The specific weapon or prey is named only when the task has an external id; the general
    // currency name below is filled in either way.
    if (change->externalId)
        ReplaceAll(text, "{externalId}", Localised(GetExternalCurrencyNameId(change->currency, *change->externalId)));
    ReplaceAll(text, "{currency}", Localised(EnumName(change->currency)));
    return text;
}

std::string EventTaskViewModel::GetGetLureTaskDesc(std::string text, const TaskContent& content) const {
    const auto* lure = dynamic_cast<const Tasks::GetLureTaskContentModel*>(&content);
    if (lure) FillLure(text, lure->lureId, lure->lureRarity);
    return text;
}

std::string EventTaskViewModel::GetUpgradeLureTaskDesc(std::string text, const TaskContent& content) const {
    const auto* lure = dynamic_cast<const Tasks::UpgradeLureTaskContentModel*>(&content);
    if (lure) FillLure(text, lure->lureId, lure->lureRarity);
    return text;
}

std::string EventTaskViewModel::GetExternalCurrencyNameId(Content::Model::Enums::Currency currency,
                                                          const std::string& externalId) const {
    using Currency = Content::Model::Enums::Currency;
    // The currency decides whether the token is looked up among weapons or prey. The result is a
    // key, which the caller still has to localise.
    if (currency == Currency::WEAPON_TOKEN) {
        auto weapon = contentSystem->GetWeaponContentModelByWeaponToken(externalId);
        return weapon ? weapon->nameId.value_or(std::string()) : std::string();
    }
    if (currency == Currency::PREY_TOKEN) {
        auto prey = contentSystem->GetPreyContentModelByPreyToken(externalId);
        return prey ? prey->titleId.value_or(std::string()) : std::string();
    }
    return {};
}

} // namespace Tarsk::ViewModels
