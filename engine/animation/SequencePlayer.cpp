/*
 * Turns a list of steps into one tween sequence and keeps track of how far it got. Play lays out
 * delay, start callback, tween or wait, and end callback for each playable step; the callbacks
 * move that step's entry in phases_ from Waiting to Started to Finished. Complete reads those
 * phases to run just what is left, and both it and the natural end go through Finish.
 */
#include "engine/animation/SequencePlayer.h"

#include "engine/base/Debug.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Engine {

std::string SequenceStep::GetDisplayName(int index) const { return std::to_string(index) + ". " + DisplayName(); }

void CallbackStep::Play() {
    SequenceStep::Play();
    callback.Invoke();
}

Tween CanvasGroupFadeStep::MakeTween() { return TweenFade(target, end, duration).SetEase(ease); }
float CanvasGroupFadeStep::Read() const { return target->alpha(); }
void CanvasGroupFadeStep::Write(const float& value) { target->SetAlpha(value); }

Tween TransformScaleStep::MakeTween() { return TweenLocalScale(target, end, duration).SetEase(ease); }
Vector3 TransformScaleStep::Read() const { return target->localScale(); }
void TransformScaleStep::Write(const Vector3& value) { target->SetLocalScale(value); }

// Here end is the strength of the punch, not a scale to arrive at, and no ease is set.
Tween PunchScaleStep::MakeTween() { return TweenPunchScale(target, end, duration, vibrato, elasticity); }
Vector3 PunchScaleStep::Read() const { return target->localScale(); }
void PunchScaleStep::Write(const Vector3& value) { target->SetLocalScale(value); }

Tween AnchoredMoveStep::MakeTween() {
    // Both lambdas hold this copy of the reference, so they do not reach back into the step.
    Ref<RectTransform> t = target;
    return Tweens::To([t] { return t->anchoredPosition(); }, [t](const Vector2& v) { t->SetAnchoredPosition(v); }, end,
                      duration)
        .SetEase(ease)
        .SetTarget(t);
}
Vector2 AnchoredMoveStep::Read() const { return target->anchoredPosition(); }
void AnchoredMoveStep::Write(const Vector2& value) { target->SetAnchoredPosition(value); }

Tween GraphicColorStep::MakeTween() { return TweenColor(target, end, duration).SetEase(ease); }
Color GraphicColorStep::Read() const { return target->color(); }
void GraphicColorStep::Write(const Color& value) { target->SetColor(value); }

// A wait of 1 with delay 0.5 and a callback with delay 0.25 give 1.75; a tween step without a
// target adds nothing, not even its delay.
float SequencePlayer::Duration() const {
    float total = 0;
    for (const auto& step : steps)
        if (step && step->CanBePlayed()) total += step->delay() + step->Duration();
    return total;
}

void SequencePlayer::OnEnable() {
    // Marked even when playOnAwake is off, so enabling the object again never starts playback.
    if (enabledBefore_) return;
    enabledBefore_ = true;
    if (playOnAwake) Play();
}

void SequencePlayer::OnDestroy() { Kill(); }

void SequencePlayer::StartStep(std::size_t index) {
    // Set before the step runs: if its callback calls Complete() during playback, the step is
    // found Started and is not started twice.
    phases_[index] = StepPhase::Started;
    if (auto step = steps[index]) step->Play();
}

void SequencePlayer::FinishStep(std::size_t index) {
    phases_[index] = StepPhase::Finished;
    if (auto step = steps[index]) step->StepFinished();
}

void SequencePlayer::Play(std::function<void()> onComplete) {
    if (playing_) return;
    onComplete_ = std::move(onComplete);
    phases_.assign(steps.size(), StepPhase::Waiting);
    sequence_ = Tweens::MakeSequence();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        auto& step = steps[i];
        if (!step || !step->CanBePlayed()) {
            phases_[i] = StepPhase::Finished; // skipped
            continue;
        }
        // Captured for the whole list before any step runs. Two scale steps taking a target from 1
        // to 2 to 3 both remember 1.
        step->CaptureStart();
        if (step->delay() > 0) sequence_.AppendInterval(step->delay());
        // The callbacks hold an index, so steps must keep its order and length while the sequence
        // runs.
        sequence_.AppendCallback([this, i] { StartStep(i); });
        Tween tween = step->MakeTween();
        if (tween.IsActive())
            sequence_.Append(tween);
        else if (step->Duration() > 0)
            sequence_.AppendInterval(step->Duration());
        sequence_.AppendCallback([this, i] { FinishStep(i); });
    }
    // The player as target: destroying it ends the sequence quietly.
    sequence_.SetUnscaled(timeScaleIndependent).SetTarget(Ref<Object>::FromObject(this)).OnComplete([this] { Finish(); });
    playing_ = true;
}

void SequencePlayer::Finish() {
    playing_ = false;
    sequence_ = Sequence();
    // Moved out and cleared before the events, because a listener may call Play again and store a
    // new callback.
    auto callback = std::move(onComplete_);
    onComplete_ = nullptr;
    onFinished.Invoke();
    if (callback) callback();
}

void SequencePlayer::Complete() {
    // When idle there are no current phases or start values, so they are set up here as Play
    // would.
    if (!playing_) {
        phases_.assign(steps.size(), StepPhase::Waiting);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i] && steps[i]->CanBePlayed())
                steps[i]->CaptureStart();
            else
                phases_[i] = StepPhase::Finished;
        }
    }
    sequence_.Kill();
    sequence_ = Sequence();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (phases_[i] == StepPhase::Finished) continue;
        if (phases_[i] == StepPhase::Waiting) StartStep(i);
        if (auto step = steps[i]) step->Complete();
        FinishStep(i);
    }
    Finish();
}

void SequencePlayer::Rewind() {
    // Stopped first so that no running tween overwrites the restored values; this also drops the
    // callback given to Play.
    Kill();
    for (std::size_t i = steps.size(); i-- > 0;)
        if (steps[i]) steps[i]->RestoreStart();
    onFinishedRewinding.Invoke();
}

void SequencePlayer::Kill() {
    sequence_.Kill();
    sequence_ = Sequence();
    for (auto& step : steps)
        if (step && playing_) step->Kill();
    // Cleared after the loop, which tests it: steps are killed only if playback was under way.
    playing_ = false;
    onComplete_ = nullptr;
}

} // namespace Engine

// The stored fields of SequencePlayer's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::SequencePlayer, Behaviour, steps, playOnAwake, timeScaleIndependent)
