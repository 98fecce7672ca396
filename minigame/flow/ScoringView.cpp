/*
 * Turns the scoring model's events into texts, tints, tweens, animations and sounds. Setup
 * subscribes to a model, and Unsubscribe takes the same handlers off again at the next Setup or on
 * destruction. The total and combo handlers read the current values back from the model, and the
 * combo ones share the multiplier text and charge bar updates. The combo clock has no event for
 * its progress, so Update polls it while a combo is active. A scene reference left empty just
 * drops its part of the display.
 */
#include "minigame/flow/ScoringView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Format.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Tarsk::Controllers {

namespace {
constexpr float kChargeTintSeconds = 0.2f;

// 0 gives red, 1 gives white and 0.5 the pink halfway between; the charge bar and the timer icon
// share this scale.
Engine::Color RedTowardsWhite(float t) { return Engine::Color::Lerp(Engine::Color::red(), Engine::Color::white(), t); }

void Hide(const Engine::Ref<Engine::CanvasGroup>& group) {
    if (group) group->SetAlpha(0);
}
} // namespace

std::string ScoringView::MultiplierText(int percent) {
    if (percent <= 100) return {};
    // In double: the quotient of a 32-bit percent and 100 is exact enough to find the halves.
    const double units = static_cast<double>(percent) / 100.0;
    // With the default rounding mode 150 gives x2, 250 also gives x2 and 350 gives x4, while 120
    // shows x1.
    return Engine::Format("x{0}", static_cast<long long>(std::nearbyint(units)));
}

// Setup touches neither the multiplier text nor this bar's fill, so their empty start comes from
// here.
void ScoringView::Awake() {
    if (comboText) comboText->SetText("");
    if (comboChargeProgressBar) comboChargeProgressBar->SetFillAmount(0);
}

void ScoringView::OnDestroy() { Unsubscribe(); }

void ScoringView::ChangeState(const Engine::Ref<Switch>& stateSwitch, const char* state) {
    if (stateSwitch) stateSwitch->ChangeState(std::string(state));
}

void ScoringView::PlayAnimation(const Engine::Ref<Engine::SequencePlayer>& animation) {
    if (animation) animation->Play();
}

// Silent without an audio system or when the settings hold no event for this sound.
void ScoringView::PlaySound(const Project::Settings::AudioSettings::EventRef& sound) const {
    if (audioSystem && sound) audioSystem->PlayOneShot(sound);
}

void ScoringView::Setup(std::shared_ptr<Utils::Pool> huntPool, std::shared_ptr<Model::ScoringModel> scoringModel,
                        std::shared_ptr<Systems::IAudioSystem> audio,
                        Engine::Ref<Project::Settings::MinigameSettings> huntSettings) {
    pool = std::move(huntPool);
    audioSystem = std::move(audio);
    settings = std::move(huntSettings);
    // Must run before the model is replaced, because it removes the handlers from the stored
    // model. Otherwise the old model would go on calling this view, and a second Setup with the
    // same model would subscribe each handler twice.
    Unsubscribe();
    model = std::move(scoringModel);
    if (model) {
        model->comboChargeIncreased.Add(this, &ScoringView::OnComboChargeIncreased);
        model->comboBroken.Add(this, &ScoringView::OnComboBroken);
        model->comboTimeoutStarted.Add(this, &ScoringView::OnComboTimeoutStarted);
        model->comboLevelReached.Add(this, &ScoringView::OnComboLevelReached);
        model->totalScoreChanged.Add(this, &ScoringView::OnTotalScoreIncreased);
        model->stealthKill.Add(this, &ScoringView::OnStealthKill);
        model->weakPointKill.Add(this, &ScoringView::OnWeakPointKill);
        model->rushPhaseStarted.Add(this, &ScoringView::OnRushPhaseStarted);
        model->targetKill.Add(this, &ScoringView::OnTargetKill);
    }
    ChangeState(comboStateSwitch, "active");
    ChangeState(comboInfoTextStateSwitch, "Start");
    ChangeState(timerStateSwitch, "Inactive");
    if (timeoutBar) {
        timeoutBar->SetFillAmount(0);
        timeoutBar->SetColor(Engine::Color::black());
    }
    // Called directly, since a score reached before the subscription raises no event here. It
    // reads the settings and the audio system, so both have to be stored by now.
    if (model) OnTotalScoreIncreased();
    for (const auto* group : {&weakpointKillPraise, &stealthKillPraise, &targetKillPraise, &comboBreakerTimedPraise,
                              &comboBreakerBarrierPraise})
        Hide(*group);
}

// Mirrors the subscriptions in Setup: a handler added there has to be removed here as well,
// because the model is shared and can outlive the view. The tweens are stopped too, so they don't
// go on driving the bar and the label.
void ScoringView::Unsubscribe() {
    if (!model) return;
    model->comboChargeIncreased.Remove(this, &ScoringView::OnComboChargeIncreased);
    model->comboBroken.Remove(this, &ScoringView::OnComboBroken);
    model->comboTimeoutStarted.Remove(this, &ScoringView::OnComboTimeoutStarted);
    model->comboLevelReached.Remove(this, &ScoringView::OnComboLevelReached);
    model->totalScoreChanged.Remove(this, &ScoringView::OnTotalScoreIncreased);
    model->stealthKill.Remove(this, &ScoringView::OnStealthKill);
    model->weakPointKill.Remove(this, &ScoringView::OnWeakPointKill);
    model->rushPhaseStarted.Remove(this, &ScoringView::OnRushPhaseStarted);
    model->targetKill.Remove(this, &ScoringView::OnTargetKill);
    if (chargeColorTween.IsActive()) chargeColorTween.Kill();
    if (totalScoreText) Engine::Tweens::Kill(totalScoreText->transform(), false);
}

void ScoringView::OnTotalScoreIncreased() {
    const int total = model->InGameTotalScore();
    // The event also comes when the total has not changed, for example from GetSummary, so the
    // sound depends on a real rise since the last call.
    if (prevScore < total && settings) PlaySound(settings->audio.comboIncrease);
    prevScore = total;
    if (!totalScoreText) return;
    totalScoreText->SetText(Engine::Format("{0}", total));
    const auto placement = totalScoreText->transform();
    // Ends a punch still running on the label, so that two quick scores don't have two tweens
    // working on the same scale.
    Engine::Tweens::Kill(placement, true);
    punchTween = Engine::TweenPunchScale(placement, Engine::Vector3(0.3f, 0.3f, 0.3f), 0.2f, 10, 1);
    // The new number can be wider than the old one, so the parent is laid out again at once.
    if (auto parent = placement->parent().Cast<Engine::RectTransform>())
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
}

void ScoringView::UpdateComboMultiplierText() {
    if (comboText) comboText->SetText(MultiplierText(model->ComboScoreMultiplier()));
}

void ScoringView::UpdateComboChargeBar() {
    const int count = model->ComboChargeCount();
    // A count exactly on the level's base means the level was just reached: progress is 0 and the
    // bar turns red at once. With base 10 and requirement 20, a count of 15 gives 0.5 and fades to
    // that tint over 0.2 seconds. A count of 0 fades as well.
    const float duration = count != 0 && count == model->ComboChargesBase() ? 0.0f : kChargeTintSeconds;
    const float progress = model->ComboChargeProgress();
    if (comboProgressBar) comboProgressBar->Setup(progress);
    if (comboChargeProgressBar) {
        // An older fade would otherwise keep writing its own colour over the new one.
        if (chargeColorTween.IsActive()) chargeColorTween.Kill();
        // A tween of no length would land only at the next tween step; the level's tint shows now.
        if (duration == 0)
            comboChargeProgressBar->SetColor(RedTowardsWhite(progress));
        else
            chargeColorTween = Engine::TweenColor(comboChargeProgressBar, RedTowardsWhite(progress), duration);
    }
    if (model->IsComboActive()) ChangeState(comboInfoTextStateSwitch, "off");
}

void ScoringView::OnComboChargeIncreased() { UpdateComboChargeBar(); }

void ScoringView::OnComboTimeoutStarted() {
    // Undoes the "inactive" state that a broken combo leaves behind.
    ChangeState(comboStateSwitch, "active");
    UpdateComboMultiplierText();
    UpdateComboChargeBar();
}

void ScoringView::OnComboLevelReached(const Project::Settings::ScoringViewSettings::Level& level, int index) {
    if (settings) {
        const auto& sounds = settings->audio.comboLevels;
        // Index 0 plays nothing, index 1 plays the first sound, and indexes past the list repeat
        // the last one: with three sounds, index 5 plays the third. An empty list gives 0 and
        // stays silent.
        const int j = std::min(index, static_cast<int>(sounds.size()));
        if (j > 0) PlaySound(sounds[static_cast<std::size_t>(j - 1)]);
    }
    if (comboText) comboText->SetColorGradient(level.counterTextColor);
    if (pool && level.splash)
        pool->Rent(level.splash, comboPraiseContainer ? comboPraiseContainer->transform() : Engine::Ref<Engine::Transform>());
    UpdateComboMultiplierText();
    UpdateComboChargeBar();
}

// The charge bar update can switch the info text to "off", so "Broken" has to be set after it.
void ScoringView::OnComboBroken(Model::ComboBreakType type) {
    UpdateComboMultiplierText();
    UpdateComboChargeBar();
    ChangeState(comboStateSwitch, "inactive");
    ChangeState(comboInfoTextStateSwitch, "Broken");
    PlayAnimation(type == Model::ComboBreakType::TimeExpired ? comboBrokenTimedAnimation : comboBrokenBarrierAnimation);
    if (settings) PlaySound(settings->audio.comboBroken);
    // Update stops writing the clock once the combo is inactive, so without this reset the last
    // fill and tint would stay on screen.
    if (timeoutBar) timeoutBar->SetFillAmount(0);
    if (timerIcon) timerIcon->SetColor(Engine::Color::black());
}

void ScoringView::OnStealthKill() {
    PlayAnimation(stealthKillAnimation);
    if (settings) PlaySound(settings->audio.stealthKill);
}

void ScoringView::OnWeakPointKill() {
    PlayAnimation(weakPointKillAnimation);
    if (settings) PlaySound(settings->audio.weakpointKill);
}

// Plays no sound, unlike the stealth and weak-point kills.
void ScoringView::OnTargetKill() { PlayAnimation(targetKillAnimation); }

// The timer stays "Active" in this view until the next Setup, even when combos break.
void ScoringView::OnRushPhaseStarted() { ChangeState(timerStateSwitch, "Active"); }

void ScoringView::Update() {
    // The model is null until Setup has run, and frames can come before that.
    if (!model || !model->IsComboActive()) return;
    const float fill = model->ComboTimeFillAmount();
    if (timeoutBar) timeoutBar->SetFillAmount(fill);
    if (timerIcon) timerIcon->SetColor(RedTowardsWhite(fill));
}

} // namespace Tarsk::Controllers

// The stored fields of ScoringView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::ScoringView, Engine::Behaviour, timeoutBar, comboChargeProgressBar,
                             comboProgressBar, comboText, totalScoreText, weakpointKillPraise, stealthKillPraise,
                             targetKillPraise, comboBreakerTimedPraise, comboBreakerBarrierPraise,
                             comboBreakerContainer, comboPraiseContainer, timerIcon, weakPointKillAnimation,
                             stealthKillAnimation, targetKillAnimation, comboBrokenTimedAnimation,
                             comboBrokenBarrierAnimation, comboStateSwitch, comboInfoTextStateSwitch, timerStateSwitch)
