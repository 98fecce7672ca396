#pragma once
// The hunt's score display: the running total with a punch, the combo multiplier text, the charge bar,
// the combo clock with its timer icon, and the praise animations and sounds. It follows the events of
// the scoring model it was last set up with.
#include <array>
#include <memory>
#include <string>

#include "engine/animation/SequencePlayer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/audio/IAudioSystem.h"
#include "game/context/Pool.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/TarskStateSwitch.h"
#include "minigame/flow/MinigameSettings.h"
#include "minigame/flow/ScoringModel.h"

namespace Tarsk::Controllers {

class ScoringView : public Engine::Behaviour {
public:
    using Switch = Views::StateSwitch::TarskStateSwitch;

    Engine::Ref<Engine::Image> timeoutBar;
    Engine::Ref<Engine::Image> comboChargeProgressBar;
    Engine::Ref<ZEV::MVVM::ProgressBar> comboProgressBar;
    Engine::Ref<Engine::TextLabel> comboText;
    Engine::Ref<Engine::TextLabel> totalScoreText;
    Engine::Ref<Engine::CanvasGroup> weakpointKillPraise;
    Engine::Ref<Engine::CanvasGroup> stealthKillPraise;
    Engine::Ref<Engine::CanvasGroup> targetKillPraise;
    Engine::Ref<Engine::CanvasGroup> comboBreakerTimedPraise;
    Engine::Ref<Engine::CanvasGroup> comboBreakerBarrierPraise;
    // Layout only: nothing changes it.
    Engine::Ref<Engine::SceneObject> comboBreakerContainer;
    // The parent of the combo splashes.
    Engine::Ref<Engine::SceneObject> comboPraiseContainer;
    Engine::Ref<Engine::Image> timerIcon;
    Engine::Ref<Engine::SequencePlayer> weakPointKillAnimation;
    Engine::Ref<Engine::SequencePlayer> stealthKillAnimation;
    Engine::Ref<Engine::SequencePlayer> targetKillAnimation;
    Engine::Ref<Engine::SequencePlayer> comboBrokenTimedAnimation;
    Engine::Ref<Engine::SequencePlayer> comboBrokenBarrierAnimation;
    // "active", "inactive".
    Engine::Ref<Switch> comboStateSwitch;
    // "Start", "off", "Broken".
    Engine::Ref<Switch> comboInfoTextStateSwitch;
    // "Inactive", "Active".
    Engine::Ref<Switch> timerStateSwitch;

    // Keeps the pool, the audio system and the settings, leaves the previous model and follows this
    // one; shows the start states and the total, and hides the praise groups.
    virtual void Setup(std::shared_ptr<Utils::Pool> pool, std::shared_ptr<Model::ScoringModel> scoringModel,
                       std::shared_ptr<Systems::IAudioSystem> audioSystem,
                       Engine::Ref<Project::Settings::MinigameSettings> settings);
    // Only stored: nothing reads it.
    void KillScorePraisedStateSwitcher(int level) { comboLevel = level; }

    const std::shared_ptr<Model::ScoringModel>& Model() const { return model; }
    int ComboLevel() const { return comboLevel; }
    int PrevScore() const { return prevScore; }

    // "" up to 100 %, else "x" and the multiplier in whole units, halves to even.
    static std::string MultiplierText(int percent);

    ENGINE_DECLARE_FIELDS(ScoringView)

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void OnTotalScoreIncreased();
    void UpdateComboMultiplierText();
    void UpdateComboChargeBar();
    void OnComboChargeIncreased();
    void OnComboTimeoutStarted();
    void OnComboLevelReached(const Project::Settings::ScoringViewSettings::Level& level, int index);
    void OnComboBroken(Model::ComboBreakType type);
    void OnStealthKill();
    void OnWeakPointKill();
    void OnTargetKill();
    void OnRushPhaseStarted();
    void PlaySound(const Project::Settings::AudioSettings::EventRef& sound) const;
    static void ChangeState(const Engine::Ref<Switch>& stateSwitch, const char* state);
    static void PlayAnimation(const Engine::Ref<Engine::SequencePlayer>& animation);

    std::shared_ptr<Model::ScoringModel> model;
    std::shared_ptr<Utils::Pool> pool;
    std::shared_ptr<Systems::IAudioSystem> audioSystem;
    Engine::Ref<Project::Settings::MinigameSettings> settings;
    int comboLevel = 0;
    std::array<std::string, 4> killScorePraiseStates{"x1_combo", "x2_combo", "x3_combo", "x4_combo"};
    int prevScore = 0;
    Engine::Tween chargeColorTween;
    Engine::Tween punchTween;
};

} // namespace Tarsk::Controllers
