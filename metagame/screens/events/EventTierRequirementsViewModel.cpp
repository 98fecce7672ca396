/*
 * Turns the conditions of an event tier into lines of localised text, each with a met or unmet
 * state. The list view model creates one line view model per condition on first use. Each line
 * asks the event system whether its condition is met, then picks a text function by the
 * condition's type from a table. Content that does not fit gives an error line and a log entry, so
 * one bad record does not take down the whole list.
 */
#include "metagame/screens/events/EventTierRequirementsViewModel.h"

#include <utility>

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Text.h"
#include "game/content/IContentSystem.h"
#include "game/context/ILockitSystem.h"
#include "metagame/screens/events/EventTexts.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/systems/events/EventSystem.h"

namespace Tarsk::Code::Metagame::States::Events {

namespace {

namespace Model = Content::Model::Events;
using Lockit = Systems::ILockitSystem;
using Condition = EventTierRequirementViewModel::Condition;

constexpr const char* Owner = "EventTierRequirementViewModel.GetLockitFor";

std::string Localised(const Lockit& lockit, const char* key) { return lockit.GetLockit(std::string(key)); }

// The localised key formatted with the arguments, tolerant of a malformed text.
template <class... Args> std::string FormatKey(const Lockit& lockit, const char* key, const Args&... args) {
    return ViewModels::EventTexts::Format(Owner, key, Localised(lockit, key), args...);
}

// A null context gives a null content system; the callers check for that and fall back to a
// general name.
std::shared_ptr<Systems::IContentSystem> ContentOf(const std::shared_ptr<IContext>& context) {
    return context ? context->Get<Systems::IContentSystem>() : nullptr;
}

// The condition as its class; a record of another class than its type says reads as an error.
template <class T> const T& As(const Condition& condition) {
    const auto* typed = dynamic_cast<const T*>(&condition);
    if (!typed) throw Engine::InvalidCastException();
    return *typed;
}

std::string PlayerLevel(const Condition& condition, const Lockit& lockit, const std::shared_ptr<IContext>&) {
    const auto& levels = As<Model::PlayerLevelEventConditionContentModel>(condition).levels;
    // A condition without a level range is shown with level 0. Only the lower bound appears in the
    // text, so a range of 5 to 10 reads as 5.
    return FormatKey(lockit, "tier_condition.player_level", levels ? levels->min : 0);
}

std::string LureLevel(const Condition& condition, const Lockit& lockit, const std::shared_ptr<IContext>& context) {
    const auto& lure = As<Model::LureLevelEventConditionContentModel>(condition);
    // Without a prey id the condition is about a rarity: its enumerator name is lowered, so "EPIC"
    // is shown as "epic", and the minimum level follows.
    if (!lure.preyId) {
        const std::string rarity = Engine::Text::ToLowerInvariant(ViewModels::EventTexts::EnumName(lure.rarity));
        return FormatKey(lockit, "tier_condition.rarity_level", rarity, lure.minLevel);
    }
    auto content = ContentOf(context);
    auto prey = content ? content->GetPreyContentModel(*lure.preyId) : nullptr;
    // An id that cannot be resolved, because the content system or the record is missing, falls
    // back to the "any" text and does not fail.
    const std::string name = prey ? lockit.GetLockit(prey->titleId) : Localised(lockit, EventTierRequirementViewModel::Any);
    return FormatKey(lockit, "tier_condition.lure_level", name, lure.minLevel);
}

std::string WeaponLevel(const Condition& condition, const Lockit& lockit, const std::shared_ptr<IContext>& context) {
    const auto& weaponCondition = As<Model::WeaponLevelEventConditionContentModel>(condition);
    auto content = ContentOf(context);
    // No weapon id and an unknown id are treated alike: both leave the pointer null and show the
    // "any" text. The id is tested before it is dereferenced.
    auto weapon = content && weaponCondition.weaponId ? content->GetWeaponContentModel(*weaponCondition.weaponId) : nullptr;
    const std::string name =
        weapon ? lockit.GetLockit(weapon->nameId) : Localised(lockit, EventTierRequirementViewModel::Any);
    return FormatKey(lockit, "tier_condition.weapon_level", name, weaponCondition.minLevel);
}

// Reads nothing from the condition and so makes no cast; this line cannot fail on a record of the
// wrong class.
std::string ClanMember(const Condition&, const Lockit& lockit, const std::shared_ptr<IContext>&) {
    return Localised(lockit, "tier_condition.clan_member");
}

void LogLockitError(Model::EventConditionType type) {
    std::string line = Owner;
    line += " ";
    line += ViewModels::EventTexts::EnumName(type);
    Engine::Debug::LogError(line);
}

} // namespace

EventTierRequirementViewModel::EventTierRequirementViewModel(std::shared_ptr<IContext> context,
                                                             std::shared_ptr<const Condition> requirement)
    : TarskViewModel(context), requirementModel(std::move(requirement)) {
    if (!requirementModel) throw Engine::NullReferenceException("EventTierRequirementViewModel: no condition");
    eventSystem = ViewModels::Parts::Require<Systems::EventSystem>(context, "EventTierRequirementViewModel", "EventSystem");
    lockitSystem =
        ViewModels::Parts::Require<Systems::ILockitSystem>(context, "EventTierRequirementViewModel", "ILockitSystem");
    // Must be filled before GetLockitFor is called further down. A new condition type needs an
    // entry here, or its line shows the error text.
    lockitsByType = {
        {ConditionType::PLAYER_LEVEL, &PlayerLevel},
        {ConditionType::LURE_LEVEL, &LureLevel},
        {ConditionType::WEAPON_LEVEL, &WeaponLevel},
        {ConditionType::CLAN_MEMBER, &ClanMember},
    };
    // The state is worked out once, during construction, and no watcher is registered here to
    // refresh it. It lies outside the try block, so an exception from the check reaches the
    // caller.
    state = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(
        eventSystem->IsRequirementMet(*requirementModel) ? "true" : "false");
    std::string line;
    try {
        // A record typed PLAYER_LEVEL but holding a lure condition, for example, fails the cast in
        // PlayerLevel; it is logged with its type and shown as LockitError. Other exceptions are
        // not caught.
        line = GetLockitFor(requirementModel->type)(*requirementModel, *lockitSystem, context);
    } catch (const Engine::InvalidCastException&) {
        LogLockitError(requirementModel->type);
        line = LockitError;
    }
    text = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(std::move(line));
}

// Gives a callable function in every case. An unknown type is logged at lookup, and the function
// returned for it yields the error text, so the caller needs no check of its own.
EventTierRequirementViewModel::TextFunction EventTierRequirementViewModel::GetLockitFor(ConditionType type) const {
    const auto found = lockitsByType.find(type);
    if (found != lockitsByType.end()) return found->second;
    LogLockitError(type);
    return [](const Condition&, const Systems::ILockitSystem&, const std::shared_ptr<IContext>&) {
        return std::string(LockitError);
    };
}

EventTierRequirementsViewModel::EventTierRequirementsViewModel(std::shared_ptr<IContext> context,
                                                               std::optional<Conditions> conditions)
    : TarskViewModel(std::move(context)), models(std::move(conditions)) {}

// The lines are created on the first call and the same observable is returned afterwards, so
// bindings made at different times share one list. Absent conditions give an empty list, not a
// null one.
const std::shared_ptr<ZEV::MVVM::ModifiableValue<EventTierRequirementsViewModel::Lines>>&
EventTierRequirementsViewModel::ViewModels() {
    if (!viewModels) {
        Lines lines;
        // Null entries are skipped because the line's constructor throws on them, which would lose
        // the whole list.
        if (models)
            for (const auto& condition : *models)
                if (condition) lines.push_back(std::make_shared<EventTierRequirementViewModel>(Context(), condition));
        viewModels = std::make_shared<ZEV::MVVM::ModifiableValue<Lines>>(std::move(lines));
    }
    return viewModels;
}

} // namespace Tarsk::Code::Metagame::States::Events
