#pragma once
// A tween: a value animated over time, stepped by the frame loop (see engine/tween/Tweens.h to make one).
//
// Timing. A tween advances once per frame in the Update phase (after the behaviours' Update) by the
// frame's scaled delta time, or by the unscaled one when SetUnscaled. A tween made during a frame's
// tween step first advances in the next frame. Its time runs through the delay first, then through
// the loops; time left over from one frame carries into the next part. The start value is read when
// the delay is over (the first advance, without a delay). A tween of duration 0 completes at its
// first advance.
//
// Ending. A tween is complete when its last loop reaches its end: the end value is set, OnComplete
// runs, and (auto-kill, the default) the tween is killed and forgotten. Kill() stops it where it is;
// Kill(true) first jumps to the end as Complete does. A tween with a target is killed quietly, without
// callbacks, once the target is destroyed; one whose getter or setter throws is killed with a warning.
// A failing OnComplete or OnUpdate is logged and the tween goes on.
//
// Awaiting. AsTask() (or co_await on the tween) finishes when the tween first completes or is killed,
// whichever comes first; a killed tween does not fail its awaiters. It resumes inside the frame's
// tween step, after the last value has been set and OnComplete has run.
//
// A tween placed in a sequence (engine/tween/Sequence.h) is run by the sequence; it cannot be controlled on
// its own (Kill, Complete, Pause and Play throw InvalidOperationException).
#include <functional>
#include <memory>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Ease.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace Engine {

// Restart jumps back to the start at each loop; Yoyo runs every second loop backwards; Incremental
// starts each loop where the last one ended (quaternion tweens and sequences restart instead).
enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {
class TweenCore;
}

class Tween {
public:
    // No tween: every query answers as for a killed tween, every setting and control does nothing.
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // Not killed yet (running, paused or waiting out its delay; a completed tween without auto-kill).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one loop, or of all loops (infinite for endless loops); the delay is not included.
    float Duration(bool includeLoops = true) const;
    // Seconds played since the delay ended, over all loops.
    float Elapsed() const;
    int CompletedLoops() const;

    // The default ease is EaseType::Unset (out-quad); a curve is evaluated at the normalised time.
    Tween& SetEase(EaseType ease, float overshootOrAmplitude = 1.70158f, float period = 0.0f);
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    // loops -1 loops for ever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetAutoKill(bool autoKill);
    // Tweens::Kill(x) reaches the tweens whose target or id is x; a destroyed target kills the tween.
    Tween& SetTarget(const Ref<Object>& target);
    Tween& SetId(const Ref<Object>& id);
    // Each replaces the callback set before.
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);

    void Kill(bool complete = false);
    // Jumps to the end: sets the end value and runs OnComplete; auto-kill then kills it. An endlessly
    // looping tween has no end, and completing it does nothing.
    void Complete();
    void Pause();
    void Play();

    Task<> AsTask() const;
    Task<>::Awaiter operator co_await() const { return AsTask().operator co_await(); }

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }
    friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }

protected:
    std::shared_ptr<detail::TweenCore> core_;
};

} // namespace Engine
