#pragma once
// The shared state behind a Tween handle: its settings, its clock and what it animates. Subclasses
// read their start value in Startup and set the value for a point of one loop in Apply.
#include <functional>
#include <memory>
#include <optional>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Ease.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tween/Tween.h"

namespace Engine::detail {

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0;
    float delay = 0;
    EaseType ease = EaseType::Unset;
    float overshootOrAmplitude = 1.70158f;
    float period = 0;
    std::optional<AnimationCurve> curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoKill = true;
    bool hasTarget = false;
    Ref<Object> target;
    const void* id = nullptr;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // State.
    bool playing = true;
    bool started = false;
    bool complete = false;
    bool killed = false;
    TweenCore* parent = nullptr; // the sequence running it
    double elapsed = 0;          // seconds since the tween began, delay included
    int completedLoops = 0;

    // Seconds of all loops without the delay; infinite for endless loops.
    double FullDuration() const;
    // Moves the tween's clock to t seconds after it began (delay included) and sets the value there.
    // Reaching the end for the first time since it was last below it completes the tween.
    void SetTime(double t);
    // Eased progress at position seconds into one loop.
    float EasedAt(double position) const;

    void Kill(bool complete);
    void Complete();
    // Ends the tween without callbacks or further values (its target is gone, or it failed).
    void Abandon();
    Task<> AsTask();

    bool IsTarget(const void* identity) const {
        return (hasTarget && target.identity() == identity) || (id && id == identity);
    }
    bool targetLost() const { return hasTarget && !target.alive(); }

protected:
    virtual void Startup() {}
    // position is seconds into the loop, already run backwards for the backward loops of a yoyo.
    virtual void Apply(double position, int loop) = 0;
    // Ends the children of a sequence with it.
    virtual void OnKilled() {}
    static void RunCallback(const std::function<void()>& callback);

private:
    void Finish();
    std::optional<TaskCompletionSource<>> done_;
};

// Registers a new top-level tween with the frame loop's tween step.
void RegisterTween(const std::shared_ptr<TweenCore>& tween);

} // namespace Engine::detail
