/*
 * Combines a weapon's shared, read-only content with the traits the player has unlocked. Update
 * and UnlockTrait both go through Store, which files each trait twice: by id for levels and
 * ranges, and by type for the sums behind damage, rate of fire, combo and score. Those figures are
 * worked out anew at each call, so a stored trait counts at once. GetDamage also depends on the
 * phase and base modifier last given to SetCurrentPhase.
 */
#include "game/player/WeaponModel.h"

#include <algorithm>
#include <utility>

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/math/Mathf.h"
#include "messages/messages.pb.h"

namespace Tarsk::Model {

namespace {
using ::Tarsk::Content::Model::Animals::PreyTagsExtensions;
using ::Tarsk::Content::Model::Weapons::WeaponTraitConditionType;
using ::Tarsk::Systems::MinigamePhase;

// What the content's traits hold when no prey is concerned (rate of fire, combo window).
const std::string kNoPrey;

// A tier without a value reads as the range 0 to 0.
float TierMax(const ::Tarsk::Content::Model::Weapons::WeaponTraitTierContentModel& tier) {
    return static_cast<float>(tier.value ? tier.value->max : 0.0);
}
} // namespace

WeaponModel::WeaponModel(std::shared_ptr<const WeaponContent> content) : content(std::move(content)) {}

// The figures taken from content come through here and throw without it; Store and
// GetFirstLockedTrait test for content themselves and return false or null instead.
const WeaponModel::WeaponContent& WeaponModel::Record() const {
    if (!content) throw Engine::NullReferenceException();
    return *content;
}

// 600 rounds per minute with a 20 percent trait gives 600 * 1.2 / 60 = 12 per second.
float WeaponModel::RoundsPerSecond() const {
    // The content gives rounds per minute.
    return Record().rateOfFire * RateOfFireTraitMultiplier() / 60.0f;
}

float WeaponModel::SecondsPerRound() const {
    const float roundsPerSecond = RoundsPerSecond();
    // A weapon with no rate of fire gives 0 rather than a division by zero.
    return roundsPerSecond == 0 ? 0.0f : 1.0f / roundsPerSecond;
}

float WeaponModel::BonusDamage(PreyTags preyTags) const {
    const auto& bonus = Record().bonus;
    if (!bonus || !PreyTagsExtensions::HasFlagFast(preyTags, bonus->tags)) return 0;
    return bonus->damage;
}

float WeaponModel::GetDamageWithTraitMultiplier(const std::string& preyId, PreyTags preyTags) const {
    return (BaseDamage() + BonusDamage(preyTags)) * (GetWeaponTraitDamageMultiplier(preyId, preyTags) + 1.0f);
}

float WeaponModel::GetDamage(const std::string& preyId, PreyTags preyTags, bool hitWeakPoint,
                             float preySpecificWeakPointModifier) const {
    // Three factors are multiplied. With raw damage 132, a weak point of 2 * 1.5 * 1.1 = 3.3 and a
    // phase factor of 1.25, the result is 544.5.
    const float raw = GetDamageWithTraitMultiplier(preyId, preyTags);
    const float weak = hitWeakPoint ? Record().weakpointDamageModifier * preySpecificWeakPointModifier *
                                          (GetWeakpointDamageBoostTraitModifier(preyId, preyTags) + 1.0f)
                                    : 1.0f;
    // The stealth trait is added to the base modifier, not multiplied with it: 1 and 25 percent
    // give 1.25. Outside the stealth phase the base modifier stands alone.
    const float phase =
        basePhaseDamageModifier +
        (currentPhase == MinigamePhase::Stealth ? GetStealthDamageTraitMultiplier(preyId, preyTags) : 0.0f);
    return raw * weak * phase;
}

float WeaponModel::GetWeakpointDamageModifier(const std::string& preyId, PreyTags preyTags) const {
    return Record().weakpointDamageModifier + GetWeakpointDamageBoostTraitModifier(preyId, preyTags);
}

// Sends no update signal; the next GetDamage simply uses the new pair.
void WeaponModel::SetCurrentPhase(float baseModifier, MinigamePhase phase) {
    currentPhase = phase;
    basePhaseDamageModifier = baseModifier;
}

std::shared_ptr<WeaponTraitModel> WeaponModel::GetTraitModel(const std::string& id) const {
    const auto found = traits.find(id);
    return found == traits.end() ? nullptr : found->second;
}

float WeaponModel::GetTraitValue(const std::string& id) const {
    const auto trait = GetTraitModel(id);
    return trait ? trait->Value() : 0.0f;
}

// Sums the traits of one type that apply to this prey. A trait without conditions applies to every
// prey, otherwise one matching condition is enough. Values of 10 without conditions, 5 matching
// and 7 not matching give 15.
float WeaponModel::GetTraitValue(TraitType type, const std::string& preyId, PreyTags prey_tags) const {
    const auto list = traitsTypes.find(type);
    if (list == traitsTypes.end()) return 0;
    float sum = 0;
    for (const auto& trait : list->second) {
        const auto& conditions = trait->Conditions();
        bool counts = !conditions || conditions->empty();
        if (conditions) {
            // Every condition is looked at, so a bad one is reported even after a match.
            for (const auto& condition : *conditions) {
                switch (condition.type) {
                case WeaponTraitConditionType::PREY_TAGS:
                    // The earlier result is kept by the "|| counts", so a later condition that
                    // fails cannot undo a match.
                    counts = PreyTagsExtensions::HasFlagFast(prey_tags, condition.tags) || counts;
                    break;
                case WeaponTraitConditionType::PREY_SPECIFIC:
                    counts = trait->PreyId() == preyId || counts;
                    break;
                default:
                    Engine::Debug::LogError(Engine::Format("Unexpected WeaponTraitConditionType {0}",
                                                           static_cast<int>(condition.type)));
                    break;
                }
            }
        }
        if (counts) sum += trait->Value();
    }
    return sum;
}

// Turns a summed value of 15 into 0.15. A locked type gives nullopt, which lets each caller choose
// its neutral value: 1 for a finished multiplier, 0 for a share that is added to something else.
std::optional<float> WeaponModel::Percent(TraitType type, const std::string& preyId,
                                          PreyTags preyTags) const {
    if (!IsTraitUnlocked(type)) return std::nullopt;
    return GetTraitValue(type, preyId, preyTags) / 100.0f;
}

float WeaponModel::RateOfFireTraitMultiplier() const {
    const auto percent = Percent(TraitType::RATE_OF_FIRE, kNoPrey, PreyTags{});
    return percent ? 1.0f + *percent : 1.0f;
}

float WeaponModel::GetWeaponTraitDamageMultiplier(const std::string& preyId, PreyTags preyTags) const {
    return Percent(TraitType::WEAPON_DAMAGE, preyId, preyTags).value_or(0.0f);
}

float WeaponModel::GetStealthDamageTraitMultiplier(const std::string& preyId, PreyTags preyTags) const {
    return Percent(TraitType::STEALTH_DAMAGE, preyId, preyTags).value_or(0.0f);
}

float WeaponModel::GetWeakpointDamageBoostTraitModifier(const std::string& preyId, PreyTags preyTags) const {
    return Percent(TraitType::WEAK_POINT_DAMAGE_BOOST, preyId, preyTags).value_or(0.0f);
}

float WeaponModel::GetComboChargeTraitMultiplier(const std::string& preyId, PreyTags preyTags) const {
    const auto percent = Percent(TraitType::COMBO_CHARGE_BONUS, preyId, preyTags);
    return percent ? 1.0f + *percent : 1.0f;
}

float WeaponModel::GetComboWindowDurationTraitMultiplier() const {
    if (!IsTraitUnlocked(TraitType::COMBO_WINDOW_BONUS)) return 1;
    // The value lowers the factor: 30 gives 0.7. Above 100 it would turn negative, as 120 gives
    // -0.2, so the result is held at 0.
    const float factor = GetTraitValue(TraitType::COMBO_WINDOW_BONUS, kNoPrey, PreyTags{}) / -100.0f + 1.0f;
    return std::max(factor, 0.0f);
}

int WeaponModel::GetStealthKillScorePerMilleTraitModifier(const std::string& preyId,
                                                          PreyTags preyTags) const {
    if (!IsTraitUnlocked(TraitType::STEALTH_SCORE_BONUS_PM)) return 0;
    // Stays in thousandths and is only rounded, unlike the percent traits, which are divided by
    // 100.
    return Engine::Mathf::RoundToInt(GetTraitValue(TraitType::STEALTH_SCORE_BONUS_PM, preyId, preyTags));
}

int WeaponModel::GetScorePerMilleTraitModifier(const std::string& preyId, PreyTags preyTags) const {
    if (!IsTraitUnlocked(TraitType::SCORE_BONUS_PM)) return 0;
    return Engine::Mathf::RoundToInt(GetTraitValue(TraitType::SCORE_BONUS_PM, preyId, preyTags));
}

// Derives the level from the value, as no level is stored. With tier maxima of 10, 20 and 30, a
// value of 9 is Bronze, 10 is Silver and 20 is Gold: reaching a tier's maximum already counts as
// the next level.
WeaponTraitLevel WeaponModel::GetTraitLevel(const std::string& traitId) const {
    const auto trait = GetTraitModel(traitId);
    if (!trait) return WeaponTraitLevel::Locked;
    // The trait model holds the content's first trait of this id (see Store).
    const auto& tiers = trait->Content()->tiers;
    if (!tiers || tiers->empty()) return WeaponTraitLevel::Bronze;
    const float value = trait->Value();
    if (value < TierMax((*tiers)[0])) return WeaponTraitLevel::Bronze;
    // Must come before the second tier is read, which a list of one does not have.
    if (tiers->size() == 1) return WeaponTraitLevel::Bronze;
    if (value < TierMax((*tiers)[1])) return WeaponTraitLevel::Silver;
    // The level never exceeds the tiers that exist, so with two tiers Silver is the highest.
    return tiers->size() > 2 ? WeaponTraitLevel::Gold : WeaponTraitLevel::Silver;
}

std::optional<WeaponModel::TraitRange> WeaponModel::GetTraitRange(const std::string& traitId) const {
    const auto trait = GetTraitModel(traitId);
    if (!trait) return std::nullopt;
    // The level's number less one serves as the tier index, so renumbering WeaponTraitLevel would
    // change the range returned. Locked cannot occur here, as the trait was found.
    return trait->Content()->GetTierValue(static_cast<int>(GetTraitLevel(traitId)) - 1);
}

// Returns false and changes nothing when the content does not list the trait. Signalling is left
// to the callers, so that Update can store many traits and announce once.
bool WeaponModel::Store(const std::string& traitId, const std::optional<std::string>& preyId, float value) {
    if (!content || !content->traits) return false;
    const auto& list = *content->traits;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const TraitContent& trait) { return trait.id == traitId; });
    if (found == list.end()) return false;

    // Shares the ownership of the whole content model, as the weapon's own record does.
    auto model = std::make_shared<WeaponTraitModel>(std::shared_ptr<const TraitContent>(content, &*found),
                                                    preyId, value);
    // Both indexes share one model; this copy must be made before the pointer is moved into the
    // list below.
    traits[traitId] = model;
    auto& ofType = traitsTypes[found->type];
    // Replaces a trait of the same id instead of adding a second one, or its old value would still
    // count: going from 10 to 15 must sum to 15, not 25.
    const auto same =
        std::find_if(ofType.begin(), ofType.end(),
                     [&](const std::shared_ptr<WeaponTraitModel>& t) { return t->Id() == model->Id(); });
    if (same != ofType.end())
        *same = std::move(model);
    else
        ofType.push_back(std::move(model));
    return true;
}

void WeaponModel::Update(const ::WeaponInfo& proto) {
    // Starts from nothing, so traits the message no longer lists are lost. If an id comes twice,
    // the later entry wins.
    traits.clear();
    traitsTypes.clear();
    for (const auto& upgrade : proto.upgrades())
        Store(upgrade.id(), upgrade.prey_id(), static_cast<float>(upgrade.value()));
    SignalUpdate();
}

void WeaponModel::UnlockTrait(const std::string& traitId, const std::optional<std::string>& preyId,
                              float value) {
    // An unknown trait id changes nothing and therefore announces nothing.
    if (Store(traitId, preyId, value)) SignalUpdate();
}

std::vector<std::string> WeaponModel::GetUnlockedTraits() const {
    return traits.keys();
}

// Goes by content order, and a trait without an id counts as locked. Null means either no traits
// in the content or none left to unlock. The pointer shares ownership of the whole content, so it
// stays valid after the weapon is gone.
std::shared_ptr<const WeaponModel::TraitContent> WeaponModel::GetFirstLockedTrait() const {
    if (!content || !content->traits) return nullptr;
    for (const auto& trait : *content->traits)
        if (!trait.id || GetTraitLevel(*trait.id) == WeaponTraitLevel::Locked)
            return std::shared_ptr<const TraitContent>(content, &trait);
    return nullptr;
}

} // namespace Tarsk::Model
