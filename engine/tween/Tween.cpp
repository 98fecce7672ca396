/*
 * Runs the clock of one tween and carries out what its handles ask. Time enters through SetTime,
 * which turns it into a loop number and a place in that loop, has the subclass set the value
 * through Apply, then runs the callbacks and settles the awaited task. The handle's settings are
 * written straight into the shared core, so copies of a handle act on one tween, while its
 * controls pass through Controllable first.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

namespace detail {

double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * loops;
}

// A zero duration counts as fully played, which avoids a division by zero. A curve wins over the
// ease until SetEase with an ease type clears it.
float TweenCore::EasedAt(double position) const {
    float t = duration > 0 ? static_cast<float>(position / duration) : 1.0f;
    if (curve) return curve->Evaluate(t);
    return EvaluateEase(ease, t, overshootOrAmplitude, period);
}

// With delay 1, duration 2 and 3 loops, t = 4.5 gives position 3.5, so loop 1 at 1.5 seconds; a
// yoyo applies 0.5 there. Startup runs once, at the first t not below the delay.
void TweenCore::SetTime(double t) {
    elapsed = t;
    if (!started && t < delay) return;
    if (!started) {
        started = true;
        Startup();
    }
    double position = t - delay;
    if (position < 0) position = 0;
    double full = FullDuration();
    // Frame deltas summed in floating point fall a hair short of the exact end.
    bool atEnd = loops >= 0 && position >= full - 1e-6 * (full > 1 ? full : 1);
    int loop;
    double inLoop;
    // The end belongs to the last loop, not to the start of a further one: 3 loops of 2 seconds
    // end in loop 2 at 2 seconds, where the division below would give loop 3 at 0.
    if (atEnd) {
        loop = loops > 0 ? loops - 1 : 0;
        inLoop = duration;
    } else if (duration <= 0) {
        // Reached only by endless loops of zero length, for which the division below gives no
        // usable loop number.
        loop = 0;
        inLoop = duration;
    } else {
        loop = static_cast<int>(std::floor(position / duration));
        inLoop = position - static_cast<double>(loop) * duration;
    }
    completedLoops = atEnd ? (loops > 0 ? loops : 1) : loop;
    bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    Apply(backwards ? duration - inLoop : inLoop, loop);
    RunCallback(onUpdate);
    if (killed || elapsed != t) return; // the callback killed or moved the tween
    if (!atEnd) {
        complete = false;
        return;
    }
    if (complete) return;
    complete = true;
    RunCallback(onComplete);
    Finish();
}

void TweenCore::RunCallback(const std::function<void()>& callback) {
    if (!callback) return;
    // A copy: the callback may kill its tween, which lets its callbacks go.
    auto run = callback;
    try {
        run();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}

void TweenCore::Complete() {
    if (killed || complete || loops < 0) return;
    // A single jump also starts a tween still in its delay, so Startup reads the start value
    // before the end is applied.
    SetTime(static_cast<double>(delay) + FullDuration());
}

void TweenCore::Kill(bool completeFirst) {
    if (killed) return;
    if (completeFirst) Complete();
    Abandon();
}

void TweenCore::Abandon() {
    if (killed) return;
    // Set before OnKilled and Finish, so that a nested Kill or Abandon from whatever they run
    // returns at once.
    killed = true;
    playing = false;
    OnKilled();
    Finish();
    // Callbacks that hold a handle to their own tween would otherwise keep it alive.
    onComplete = nullptr;
    onUpdate = nullptr;
}

void TweenCore::Finish() {
    if (done_) done_->TrySetResult();
}

Task<> TweenCore::AsTask() {
    if (!done_) {
        done_.emplace();
        // A source made after the end is settled here, since Finish may not run again for this
        // tween.
        if (killed || complete) done_->TrySetResult();
    }
    return done_->Task();
}

} // namespace detail

namespace {
// An empty handle gives null, which callers take as nothing to do. The setters do not come through
// here, so they still work on a tween inside a sequence.
detail::TweenCore* Controllable(const std::shared_ptr<detail::TweenCore>& core) {
    if (!core) return nullptr;
    if (core->parent)
        throw InvalidOperationException("A tween inside a sequence is controlled through its sequence.");
    return core.get();
}
} // namespace

bool Tween::IsActive() const { return core_ && !core_->killed; }
bool Tween::IsPlaying() const { return IsActive() && core_->playing && !core_->complete; }
bool Tween::IsComplete() const { return core_ && core_->complete; }

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    return includeLoops ? static_cast<float>(core_->FullDuration()) : core_->duration;
}

float Tween::Elapsed() const {
    if (!core_ || !core_->started) return 0;
    return static_cast<float>(core_->elapsed - core_->delay);
}

int Tween::CompletedLoops() const { return core_ ? core_->completedLoops : 0; }

Tween& Tween::SetEase(EaseType ease, float overshootOrAmplitude, float period) {
    if (auto* c = core_.get()) {
        c->ease = ease;
        c->curve.reset();
        c->overshootOrAmplitude = overshootOrAmplitude;
        c->period = period;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (auto* c = core_.get()) c->curve = curve;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* c = core_.get()) c->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* c = core_.get()) {
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto* c = core_.get()) c->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* c = core_.get()) c->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const Ref<Object>& target) {
    if (auto* c = core_.get()) {
        c->target = target;
        c->hasTarget = target.identity() != nullptr;
    }
    return *this;
}

Tween& Tween::SetId(const Ref<Object>& id) {
    if (auto* c = core_.get()) c->id = id.identity();
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* c = core_.get()) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto* c = core_.get()) c->onUpdate = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto* c = Controllable(core_)) c->Kill(complete);
}

void Tween::Complete() {
    auto* c = Controllable(core_);
    if (!c) return;
    c->Complete();
    // Completing does not kill the core by itself; the tween step does that for the tweens it
    // advances, so a direct call does it here.
    if (c->complete && c->autoKill) c->Abandon();
}

void Tween::Pause() {
    if (auto* c = Controllable(core_)) c->playing = false;
}

void Tween::Play() {
    if (auto* c = Controllable(core_); c && !c->killed) c->playing = true;
}

Task<> Tween::AsTask() const {
    if (!core_) return {};
    return core_->AsTask();
}

} // namespace Engine
