/*
 * Turns hits and kills into score and combo progress for one hunt. A hit enters through
 * AddPreyHit, which passes it on to KillingShot when the prey is already dead, so the damage must
 * be applied before the shot is reported. Points collect in separate wrapping integer sums, one
 * per category, from which the totals and the summary are worked out on demand. Kills start and
 * renew the combo window, charges raise its level, and Tick or barrier damage ends it. Percentages
 * and per-mille modifiers are applied in integers, so each step drops its fraction.
 */
#include "minigame/flow/ScoringModel.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/base/Exceptions.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/ScoreMath.h"
#include "minigame/shooting/WeaponController.h"

namespace Tarsk::Model {

namespace SM = ScoreMath;

namespace {

// GCC's 128-bit integers; __extension__ keeps -Wpedantic quiet about the non-standard type.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// Lives as long as the program, so ComboLevels can return a reference even when the weapon has no
// levels.
const std::vector<ScoringModel::ComboLevelRecord> kNoLevels;

// Checked list access for level indexes. -1, which stands for "no level", is rejected here, so
// callers must deal with it first.
template <class List>
const auto& At(const List& list, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        std::string message = what;
        message += ": index ";
        message += std::to_string(index);
        message += " is outside the ";
        message += std::to_string(list.size());
        message += " levels";
        throw Engine::ArgumentOutOfRangeException(message);
    }
    return list[static_cast<std::size_t>(index)];
}

// Throws when the shot hit no prey or the prey has no model, so the scoring methods can work with
// a plain reference.
PreyModel& PreyOf(const Systems::ShootInfo& shot) {
    if (!shot.prey || !shot.prey->Model()) throw Engine::NullReferenceException();
    return *shot.prey->Model();
}

} // namespace

ScoringModel::ScoringModel(MinigameModel& minigameModel) : minigameModel(minigameModel) {
    // Keeps the very barrier it subscribed to, so the destructor unsubscribes from the same object
    // whatever the hunt model holds by then. The barrier has to be in the model before this object
    // is built, or its damage will not break combos.
    subscribedBarrier = minigameModel.BarrierModel();
    if (subscribedBarrier) subscribedBarrier->damaged.Add(this, &ScoringModel::OnBarrierDamaged);
    minigameModel.phaseChanged.Add(this, &ScoringModel::OnPhaseChanged);
}

ScoringModel::~ScoringModel() {
    // The barrier is shared with the blackboard and may outlive the hunt model.
    if (subscribedBarrier) subscribedBarrier->damaged.Remove(this, &ScoringModel::OnBarrierDamaged);
}

// Looked up again on each call from the weapon the player has equipped, so the rules and combo
// levels follow a change of weapon. A missing player, weapon, content record or settings record
// throws.
const ScoringModel::ScoringSettingsRecord& ScoringModel::ScoringSettings() const {
    const auto& player = minigameModel.PlayerModel();
    if (!player) throw Engine::NullReferenceException();
    const auto weapon = player->EquippedWeapon()->Value();
    if (!weapon || !weapon->Content() || !weapon->Content()->scoringSettings) throw Engine::NullReferenceException();
    return *weapon->Content()->scoringSettings;
}

const std::vector<ScoringModel::ComboLevelRecord>& ScoringModel::ComboLevels() const {
    const auto& levels = ScoringSettings().comboLevels;
    return levels ? *levels : kNoLevels;
}

const ScoringModel::ViewSettings& ScoringModel::viewSettings() const {
    const auto& settings = minigameModel.Settings();
    if (!settings) throw Engine::NullReferenceException();
    return settings->scoringViewSettings;
}

// Trait modifiers come from the current weapon controller, a different path from the one
// ScoringSettings takes through the player.
const WeaponModel& ScoringModel::Weapon() const {
    const auto& controller = minigameModel.CurrentWeaponController();
    if (!controller || !controller->Model()) throw Engine::NullReferenceException();
    return *controller->Model();
}

// The combo multiplier needs no term of its own: KillingShot has already worked it into the two
// base sums.
int ScoringModel::InGameTotalScore() const {
    int total = SM::Add(primaryBaseScoreSum, secondaryBaseScoreSum);
    total = SM::Add(total, stealthKillScoreSum);
    total = SM::Add(total, weakPointKillScoreSum);
    return SM::Add(total, weakPointHitsScoreSum);
}

// The divisor is 100 times 10000, for a percentage and a basis point value. With 5000 basis
// points, 1000 maximum hit points and a multiplier of 50, the product is 250000000 and the bonus
// 250.
int ScoringModel::BarrierBonus() const {
    const auto& barrier = minigameModel.BarrierModel();
    if (!barrier) throw Engine::NullReferenceException();
    // Three 32-bit factors need up to 96 bits; the quotient is exact, then narrowed like the others.
    const Int128 product = static_cast<Int128>(barrier->BarrierBasisPoint()) * barrier->MaxHp() *
                           ScoringSettings().barrierScorePercentMultiplier;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<UInt128>(product / 1000000)));
}

int ScoringModel::TotalScoreIncludingBarrierScore() const { return SM::Add(InGameTotalScore(), BarrierBonus()); }

// In percent: 100 leaves the score unchanged and applies until the first level is reached.
int ScoringModel::ComboScoreMultiplier() const {
    if (comboLevelIndex == -1) return 100;
    return At(ComboLevels(), comboLevelIndex, "ComboScoreMultiplier").percentScoreMultiplier;
}

int ScoringModel::ComboChargesBase() const {
    if (comboLevelIndex == -1) return 0;
    return At(ComboLevels(), comboLevelIndex, "ComboChargesBase").chargesRequired;
}

// Charges needed for the level after the current one, counted from the start of the combo; -1 when
// there is no further level.
int ScoringModel::ComboChargesRequired() const {
    const auto& levels = ComboLevels();
    const int next = comboLevelIndex + 1;
    if (next >= static_cast<int>(levels.size())) return -1;
    return At(levels, next, "ComboChargesRequired").chargesRequired;
}

float ScoringModel::ComboChargeProgress() const {
    const int base = ComboChargesBase();
    const float denominator = static_cast<float>(ComboChargesRequired()) - static_cast<float>(base);
    // A first level that requires no charges: no progress rather than not-a-number.
    if (denominator == 0) return 0;
    // The share of the way from the current level to the next. With levels at 10 and 30 and 15
    // charges, it is (15 - 10) / (30 - 10) = 0.25.
    return (static_cast<float>(comboChargeCount) - static_cast<float>(base)) / denominator;
}

float ScoringModel::ComboTimeout() const { return ScoringSettings().comboTimeout; }

// A timeout of 0 or less means no time limit; the infinite rest then keeps Tick from ever ending
// the combo.
float ScoringModel::ComboTimeLeft() const {
    const float timeout = ComboTimeout();
    if (timeout > 0) return timeout - comboTimeElapsed;
    return std::numeric_limits<float>::infinity();
}

float ScoringModel::ComboTimeFillAmount() const {
    const float timeout = ComboTimeout();
    // With a timeout of 4 and 1 elapsed this gives 0.75. The clamp holds the result in range if
    // the timeout changes while a combo runs.
    if (timeout > 0) return std::clamp(ComboTimeLeft() / timeout, 0.0f, 1.0f);
    return 1;
}

// Scores one hit. Hits that are not lethal earn something only on a weak point; lethal ones are
// left to KillingShot entirely, so no hit is paid by both.
void ScoringModel::AddPreyHit(const Systems::ShootInfo& shot) {
    PreyModel& prey = PreyOf(shot);
    const bool weakPoint = shot.hitInfo.hitWeakPoint;
    // Remembered before the check for death, so a lethal weak point hit is recorded as well.
    if (stealthBonusEnabled && weakPoint) stealthShotInfo = StealthShotInfoStruct{true, prey.IdNumber()};
    if (prey.IsDead()) {
        KillingShot(shot);
        return;
    }
    const auto& settings = ScoringSettings();
    const std::string preyId = prey.Id().value_or("");
    // Weak point hits feed a running combo but neither start one nor renew its time; only kills do
    // that.
    if (isComboActive && weakPoint) {
        const float multiplier = Weapon().GetComboChargeTraitMultiplier(preyId, prey.Tags());
        ChargeCombo(SM::Truncate(multiplier * static_cast<float>(settings.weakPointHitCharge)));
    }
    if (!weakPoint) return;
    const int score = prey.Score();
    const int perMille = Weapon().GetScorePerMilleTraitModifier(preyId, prey.Tags());
    // With a score of 200 and a modifier of 150 per mille, the base is 200 + 30 = 230. A bonus of
    // 25 % on that is 57, the half being dropped.
    const int base = SM::Add(score, SM::Div(SM::Mul(score, perMille), 1000));
    const int bonus = SM::Div(SM::Mul(settings.weakPointHitPercentScoreBonus, base), 100);
    weakPointHitsScoreSum = SM::Add(weakPointHitsScoreSum, bonus);
    prey.TrackWeakPointHit();
}

// Pays out one kill: bonuses first, then the base score under the combo multiplier, then the
// charges. Each bonus is taken from the base, not from the running kill score, so their order does
// not change the amounts.
void ScoringModel::KillingShot(const Systems::ShootInfo& shot) {
    PreyModel& prey = PreyOf(shot);
    const auto& settings = ScoringSettings();
    const WeaponModel& weapon = Weapon();
    const std::string preyId = prey.Id().value_or("");
    const auto tags = prey.Tags();

    // A bonus set to 0 switches the whole category off: the kill is not marked as such, raises no
    // event and brings no extra charge.
    const bool isStealthKill = prey.IsPrimary() && stealthBonusEnabled && settings.stealthKillPercentScoreBonus > 0;
    const bool isWeakPointKill = shot.hitInfo.hitWeakPoint && settings.weakPointKillPercentScoreBonus > 0;
    int charge = settings.baseKillCharge;
    // Kill time is always 0: nothing in the hunt times kills.
    prey.SetKillParams(isStealthKill, isWeakPointKill, comboLevelIndex, 0);

    const int score = prey.Score();
    const int perMille = weapon.GetScorePerMilleTraitModifier(preyId, tags);
    const int base = SM::Add(score, SM::Div(SM::Mul(score, perMille), 1000));
    int killScore = base;

    if (isStealthKill) {
        int stealth = SM::Div(SM::Mul(base, settings.stealthKillPercentScoreBonus), 100);
        const int stealthPerMille = weapon.GetStealthKillScorePerMilleTraitModifier(preyId, tags);
        // The trait raises the bonus itself. For a base of 230 and 50 %, the bonus is 115; 200 per
        // mille more adds 23, making 138.
        stealth = SM::Add(stealth, SM::Div(SM::Mul(stealth, stealthPerMille), 1000));
        stealthKillScoreSum = SM::Add(stealthKillScoreSum, stealth);
        stealthKill.Invoke();
        killScore = SM::Add(killScore, stealth);
        charge = SM::Add(charge, settings.stealthKillCharge);
    }
    if (isWeakPointKill) {
        const int weak = SM::Div(SM::Mul(base, settings.weakPointKillPercentScoreBonus), 100);
        weakPointKillScoreSum = SM::Add(weakPointKillScoreSum, weak);
        weakPointKill.Invoke();
        killScore = SM::Add(killScore, weak);
        charge = SM::Add(charge, settings.weakPointKillCharge);
    }
    if (prey.IsPrimary()) {
        const int target = SM::Div(SM::Mul(base, settings.primaryKillPercentScoreBonus), 100);
        // The bonus for a primary prey goes into the same sum as its base score, so the two cannot
        // be told apart later.
        primaryBaseScoreSum = SM::Add(primaryBaseScoreSum, target);
        targetKill.Invoke();
        killScore = SM::Add(killScore, target);
        charge = SM::Add(charge, settings.primaryKillCharge);
    }
    // The reported score holds the base and the bonuses but not the combo multiplier, so it can
    // differ from what the sums gain.
    scoreForPreyKill.Invoke(shot.prey, killScore);

    // The level in force before this kill's charges; it scales the base score only.
    const int multiplied = SM::Div(SM::Mul(base, ComboScoreMultiplier()), 100);
    // A base of 230 at a multiplier of 150 adds 345.
    if (prey.IsPrimary())
        primaryBaseScoreSum = SM::Add(primaryBaseScoreSum, multiplied);
    else
        secondaryBaseScoreSum = SM::Add(secondaryBaseScoreSum, multiplied);
    totalScoreChanged.Invoke();

    // Every kill restarts the window in full, before its charges can raise the level.
    StartTimeout();
    const float multiplier = weapon.GetComboChargeTraitMultiplier(preyId, tags);
    ChargeCombo(SM::Truncate(multiplier * static_cast<float>(charge)));
}

// Pausing stops only the clock; hits and kills go on adding charges meanwhile.
void ScoringModel::Tick(float deltaTime) {
    if (isComboPaused || !isComboActive) return;
    // The trait scales how fast time runs, not the timeout: at a multiplier of 0.5, a window of 5
    // seconds lasts 10.
    comboTimeElapsed += Weapon().GetComboWindowDurationTraitMultiplier() * deltaTime;
    if (ComboTimeLeft() <= 0) BreakCombo(ComboBreakType::TimeExpired);
}

// Without a running combo this does nothing, not even raise the event. Charges and level are reset
// first, so listeners see the combo already gone.
void ScoringModel::BreakCombo(ComboBreakType type) {
    if (!isComboActive) return;
    comboChargeCount = 0;
    comboLevelIndex = -1;
    isComboActive = false;
    comboBroken.Invoke(type);
}

void ScoringModel::StartTimeout() {
    isComboActive = true;
    comboTimeElapsed = 0;
    comboTimeoutStarted.Invoke();
}

// The sum is stored and announced before the levels are checked, so comboChargeIncreased listeners
// may still see the old level.
void ScoringModel::ChargeCombo(int amount) {
    comboChargeCount = SM::Add(comboChargeCount, amount);
    comboChargeIncreased.Invoke();
    CheckComboLevel();
}

void ScoringModel::CheckComboLevel() {
    const auto& levels = ComboLevels();
    bool reached = false;
    // The loop runs on after a match, so one large charge can skip levels. With levels at 10, 20
    // and 40 and 25 charges, the index goes from -1 straight to 1 and the event is raised once,
    // for that level.
    for (int i = comboLevelIndex + 1; i < static_cast<int>(levels.size()); ++i) {
        if (levels[static_cast<std::size_t>(i)].chargesRequired <= comboChargeCount) {
            comboLevelIndex = i;
            reached = true;
        }
    }
    if (!reached) return;
    // The view settings need an entry for every combo level of the weapon; a shorter list throws
    // here, after the index has changed.
    comboLevelReached.Invoke(At(viewSettings().comboSettings.levels, comboLevelIndex, "comboLevelReached"),
                             comboLevelIndex);
    maxComboLevelReached = std::max(maxComboLevelReached, comboLevelIndex);
}

// Adds up the share of each category that the view settings assign to this bucket. A category can
// be split over several buckets, and one without a weight for the bucket counts 0. The fraction is
// dropped once, at the end: 0.5 of 301 plus 0.5 of 200 is 250.5, shown as 250.
int ScoringModel::GetBucketSum(DisplayBucket bucket) const {
    const auto& view = viewSettings();
    const auto weight = [bucket](const ViewSettings::ScoreSettings& category) {
        return category.displayBuckets.GetValueForKey(bucket, 0.0f);
    };
    float sum = 0;
    sum += weight(view.primaryKillSettings) * static_cast<float>(primaryBaseScoreSum);
    sum += weight(view.secondaryKillSettings) * static_cast<float>(secondaryBaseScoreSum);
    sum += weight(view.stealthKillSettings) * static_cast<float>(stealthKillScoreSum);
    sum += weight(view.weakPointKillSettings) *
           static_cast<float>(SM::Add(weakPointKillScoreSum, weakPointHitsScoreSum));
    sum += weight(view.barrierSettings) * static_cast<float>(BarrierBonus());
    return SM::Truncate(sum);
}

ScoringSummary ScoringModel::GetSummary() {
    totalScoreChanged.Invoke();
    // The total comes from the integer sums, not from the buckets, so the rounded or differently
    // weighted bucket values need not add up to it.
    return ScoringSummary(SM::Add(InGameTotalScore(), BarrierBonus()), GetBucketSum(DisplayBucket::PrimaryKill),
                          GetBucketSum(DisplayBucket::SecondaryKill), GetBucketSum(DisplayBucket::ComboAndSkill),
                          GetBucketSum(DisplayBucket::Barrier));
}

void ScoringModel::OnBarrierDamaged() { BreakCombo(ComboBreakType::BarrierDamage); }

void ScoringModel::OnPhaseChanged(Systems::MinigamePhase phase) {
    // Only the change to Rush is passed on; other phases have no effect on scoring here.
    if (phase == Systems::MinigamePhase::Rush) rushPhaseStarted.Invoke();
}

} // namespace Tarsk::Model
