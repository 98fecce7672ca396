#pragma once
// Plays its steps one after another as one tween sequence (so its timing is the tweens': the update
// phase at frame hook order 100, scaled unless timeScaleIndependent). Each step starts when the one
// before ended plus its own delay; Duration() = Σ (delay + duration) over the steps that can play.
//   Play      ignored while playing; onFinished (and the given callback) at the natural end
//   Complete  runs every remaining step's start and end at once, in order, then onFinished
//   Rewind    stops and puts every step back to its start at once, last step first, then
//             onFinishedRewinding
//   Kill      stops where it is, without events
// playOnAwake plays when the object is first enabled.
#include <functional>
#include <vector>

#include "engine/animation/SequenceStep.h"
#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Sequence.h"

namespace Engine {

class SequencePlayer : public Behaviour {
public:
    std::vector<Ref<SequenceStep>> steps;
    bool playOnAwake = false;
    bool timeScaleIndependent = false;

    Event<> onFinished;
    Event<> onFinishedRewinding;

    void Play(std::function<void()> onComplete = {});
    void Rewind();
    void Complete();
    void Kill();
    bool IsPlaying() const { return playing_; }
    float Duration() const;

    ENGINE_DECLARE_FIELDS(SequencePlayer)

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    enum class StepPhase { Waiting, Started, Finished };
    void StartStep(std::size_t index);
    void FinishStep(std::size_t index);
    void Finish();

    // Run time.
    Sequence sequence_;
    std::vector<StepPhase> phases_;
    std::function<void()> onComplete_;
    bool playing_ = false;
    bool enabledBefore_ = false;
};

} // namespace Engine
