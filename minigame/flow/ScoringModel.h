#pragma once
// The score of one hunt: kills and weak-point hits turned into score with their bonuses, the combo
// (charges, levels, multiplier, time-out) and the sums the result and the summary report.
//
// Every product and quotient of the rules is 32-bit signed arithmetic with truncating division
// (ScoreMath.h); floats are single precision.
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Ref.h"
#include "game/content/MinigamePhase.h"
#include "game/content/ScoringSettings.h"
#include "game/player/ScoringSummary.h"
#include "minigame/flow/ScoringViewSettings.h"
#include "minigame/shooting/ShootInfo.h"

namespace Tarsk::Model {

class MinigameModel;
class BarrierModel;
class WeaponModel;

enum class ComboBreakType { TimeExpired = 0, BarrierDamage = 1 };

struct StealthShotInfoStruct {
    bool Weakpoint = false;
    int PreyIdNumber = -1;
};

class ScoringModel {
public:
    using ScoringSettingsRecord = Content::Model::Minigame::ScoringSettings;
    using ComboLevelRecord = Content::Model::Minigame::ComboLevel;
    using ViewSettings = Project::Settings::ScoringViewSettings;
    using DisplayBucket = ViewSettings::DisplayBucket;

    // Listens to the hunt's barrier damage and phase changes (until it is destroyed).
    explicit ScoringModel(MinigameModel& minigameModel);
    ~ScoringModel();
    ScoringModel(const ScoringModel&) = delete;
    ScoringModel& operator=(const ScoringModel&) = delete;

    Engine::Event<> totalScoreChanged;
    Engine::Event<> stealthKill;
    Engine::Event<> targetKill;
    Engine::Event<> weakPointKill;
    // The killed prey and its kill score (without the multiplier's share).
    Engine::Event<Engine::Ref<Controllers::PreyController>, int> scoreForPreyKill;
    Engine::Event<> rushPhaseStarted;
    Engine::Event<> comboChargeIncreased;
    Engine::Event<> comboTimeoutStarted;
    Engine::Event<ComboBreakType> comboBroken;
    // The view settings' level of the reached index, and the index.
    Engine::Event<const ViewSettings::Level&, int> comboLevelReached;

    bool StealthBonusEnabled() const { return stealthBonusEnabled; }
    void SetStealthBonusEnabled(bool value) { stealthBonusEnabled = value; }
    int PrimaryBaseScoreSum() const { return primaryBaseScoreSum; }
    int SecondaryBaseScoreSum() const { return secondaryBaseScoreSum; }
    int StealthKillScoreSum() const { return stealthKillScoreSum; }
    int WeakPointKillScoreSum() const { return weakPointKillScoreSum; }
    int WeakPointHitsScoreSum() const { return weakPointHitsScoreSum; }
    const StealthShotInfoStruct& StealthShotInfo() const { return stealthShotInfo; }
    int ComboChargeCount() const { return comboChargeCount; }
    int MaxComboLevelReached() const { return maxComboLevelReached; }
    bool IsComboActive() const { return isComboActive; }
    bool IsComboPaused() const { return isComboPaused; }
    float ComboTimeElapsed() const { return comboTimeElapsed; }
    int ComboLevelIndex() const { return comboLevelIndex; }

    int InGameTotalScore() const;
    // Basis points × maximum hit points × the barrier percent ÷ 1,000,000, formed exactly and narrowed.
    int BarrierBonus() const;
    int TotalScoreIncludingBarrierScore() const;
    // Percent; 100 while no level is reached.
    int ComboScoreMultiplier() const;
    int ComboChargesBase() const;
    // The next level's requirement; -1 at the last level.
    int ComboChargesRequired() const;
    // (count − base) ÷ (required − base); 0 when that denominator is 0.
    float ComboChargeProgress() const;
    float ComboTimeout() const;
    // Infinite without a time-out.
    float ComboTimeLeft() const;
    float ComboTimeFillAmount() const;

    int StealthScorePercentBonus() const { return ScoringSettings().stealthKillPercentScoreBonus; }
    int WeakPointScorePercentBonus() const { return ScoringSettings().weakPointKillPercentScoreBonus; }
    int TargetKillPercentScoreBonusHitBonus() const { return ScoringSettings().primaryKillPercentScoreBonus; }
    int targetKillChargeBonus() const { return ScoringSettings().primaryKillCharge; }
    int WeakPointHitPercentScoreBonus() const { return ScoringSettings().weakPointHitPercentScoreBonus; }
    // Empty when the settings list none.
    const std::vector<ComboLevelRecord>& ComboLevels() const;
    // The equipped weapon's scoring settings, looked up on every call (NullReferenceException without
    // an equipped weapon, its content or its scoring settings).
    const ScoringSettingsRecord& ScoringSettings() const;
    const ViewSettings& viewSettings() const;

    // One successful hit, after its damage was applied to the prey.
    void AddPreyHit(const Systems::ShootInfo& shot);
    void KillingShot(const Systems::ShootInfo& shot);
    void Tick(float deltaTime);
    void BreakCombo(ComboBreakType type);
    void StartTimeout();
    void ChargeCombo(int amount);
    void CheckComboLevel();
    void PauseTimeout() { isComboPaused = true; }
    void ResumeTimeout() { isComboPaused = false; }

    int GetBucketSum(DisplayBucket bucket) const;
    // Raises totalScoreChanged.
    ScoringSummary GetSummary();

private:
    void OnBarrierDamaged();
    void OnPhaseChanged(Systems::MinigamePhase phase);
    const WeaponModel& Weapon() const;

    MinigameModel& minigameModel;
    std::shared_ptr<BarrierModel> subscribedBarrier;
    bool stealthBonusEnabled = false;
    int primaryBaseScoreSum = 0;
    int secondaryBaseScoreSum = 0;
    int stealthKillScoreSum = 0;
    int weakPointKillScoreSum = 0;
    int weakPointHitsScoreSum = 0;
    StealthShotInfoStruct stealthShotInfo;
    int comboChargeCount = 0;
    int maxComboLevelReached = 0;
    bool isComboActive = false;
    bool isComboPaused = false;
    float comboTimeElapsed = 0;
    int comboLevelIndex = -1;
};

} // namespace Tarsk::Model
