/*
 * Drives tweens and sequences by hand-stepped frames and checks the values their setters leave
 * behind. A typical test builds a tween on a float, sets options on the returned handle, advances
 * time with Frames or Application::Step, and then compares the float, the completion counters and
 * the handle's state. Tweens register themselves when made, so a test need not keep the handle for
 * the tween to run. Time moves only when a test steps it, which is what lets expected values be
 * worked out from duration, delay, scale and ease. Later parts await tweens as tasks, nest them in
 * sequences and use the shortcuts for transforms and colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/assets/Scenes.h"
#include "engine/tween/Sequence.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

class TweenTest : public Testing::EngineTest {
protected:
    // Serves as both the source and the destination of tweens made by Linear, so writing it before
    // a tween starts chooses the start value.
    float value = 0;
    // Both lambdas capture the fixture, so two of these running together write the same float.
    // Tests that need independent tweens pair this one with a local variable. The linear ease
    // replaces the default so that progress equals elapsed time over duration.
    Tween Linear(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(EaseType::Linear);
    }
};

TEST_F(TweenTest, LinearSecondSteppedAtATenthHitsEachTenth) {
    int completions = 0;
    // The counter is captured by reference and is read again after the tween has ended, which is
    // how a second firing would show.
    Tween tween = Linear(1, 1).OnComplete([&] { ++completions; });
    Frames(0);
    EXPECT_EQ(value, 0.0f) << "nothing moves before the first frame";
    for (int step = 1; step <= 10; ++step) {
        Application::Step(0.1f);
        EXPECT_FLOAT_EQ(value, step / 10.0f) << "step " << step; // to float rounding of the frame sum
        EXPECT_EQ(completions, step == 10 ? 1 : 0) << "step " << step;
    }
    // Compared exactly, unlike the steps above: ten additions of 0.1f need not sum to 1, yet the
    // last step must land on the end value itself.
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.IsActive()) << "auto-kill";
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    // Frames after the end must not call OnComplete again.
    Frames(3, 0.1f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ScaledTweensFollowTimeScaleUnscaledOnesIgnoreIt) {
    float unscaled = 0;
    Linear(1, 1);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(EaseType::Linear)
        .SetUnscaled();
    Time::SetTimeScale(0.5f);
    // Four frames of 0.1 s at scale 0.5 give the scaled tween 0.2 s and the unscaled one the full
    // 0.4 s.
    Frames(4, 0.1f);
    EXPECT_FLOAT_EQ(value, 0.2f);
    EXPECT_FLOAT_EQ(unscaled, 0.4f);
    Time::SetTimeScale(0);
    // At scale 0 the scaled tween stands still at 0.2, while the unscaled one gains another 0.2 s
    // and reaches 0.6.
    Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(value, 0.2f);
    EXPECT_FLOAT_EQ(unscaled, 0.6f);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndKillAloneStopsWhereItIs) {
    int completions = 0;
    Tween completed = Linear(10, 1).OnComplete([&] { ++completions; });
    float other = 0;
    Tween stopped = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 10.0f, 1.0f)
                        .SetEase(EaseType::Linear)
                        .OnComplete([&] { ++completions; });
    Frames(3, 0.1f);
    // Kill(true) sets the end value and fires OnComplete. The plain Kill below leaves its float at
    // 10 * 0.3 = 3 and fires nothing, so the shared counter ends at 1.
    completed.Kill(true);
    stopped.Kill();
    EXPECT_EQ(value, 10.0f);
    EXPECT_FLOAT_EQ(other, 3.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(completed.IsActive());
    EXPECT_FALSE(stopped.IsActive());
    // Three more frames prove that a killed tween no longer writes.
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(other, 3.0f);
}

TEST_F(TweenTest, CompleteBeforeTheFirstFrameReadsTheStartAndSetsTheEnd) {
    value = 4;
    int updates = 0;
    Tween tween = Linear(8, 1).SetDelay(5).OnUpdate([&] { ++updates; });
    // No frame has run and the 5 s delay is still pending, but Complete skips both: one update
    // with the end value, then the tween is gone.
    tween.Complete();
    EXPECT_EQ(value, 8.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndACurveReplacesIt) {
    float curved = 0;
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    Tweens::To([&] { return curved; }, [&](float v) { curved = v; }, 2.0f, 1.0f)
        .SetEase(AnimationCurve::Linear(0, 0, 1, 0.5f));
    Frames(5, 0.1f);
    // Out-quad at t = 0.5 is 1 - (1 - 0.5)^2 = 0.75. The curve gives 0.25 at the same time, and
    // 0.25 * 2 = 0.5.
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_FLOAT_EQ(curved, 0.5f) << "half the curve's 0.5 at t = 0.5, of a change of 2";
}

TEST_F(TweenTest, DelayIsWaitedOutAndTheStartIsReadAfterIt) {
    Linear(10, 1).SetDelay(0.5f);
    Frames(1, 0.2f);
    value = 20; // changed during the delay: the tween starts from here
    Frames(2, 0.2f); // 0.6 s: 0.1 s into the tween
    // From 20 towards 10, a tenth of the way is 20 - 1 = 19. A start read when the tween was made
    // would have been 0 and given 1 instead.
    EXPECT_FLOAT_EQ(value, 19.0f);
}

struct LoopCase {
    LoopType type;
    std::vector<float> expected; // after each 0.5 s frame of a 1 s tween 0 -> 1 with 3 loops; a loop that
                                 // has just begun shows its start
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    // The rows differ at the 1 s and 2 s marks: Restart jumps back to 0, Yoyo turns round at 1 and
    // then at 0, and Incremental starts each loop where the last one ended, so it reaches 3. The
    // repeated last entry checks that nothing moves after the end.
    const LoopCase cases[] = {
        {LoopType::Restart, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
        {LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
        {LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.0f}},
    };
    for (const auto& c : cases) {
        // Every case begins with fresh engine state, and value must go back to 0 because the tween
        // takes its start from it.
        Application::ResetForTests();
        value = 0;
        int completions = 0;
        Tween tween = Linear(1, 1).SetLoops(3, c.type).OnComplete([&] { ++completions; });
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            Application::Step(0.5f);
            EXPECT_FLOAT_EQ(value, c.expected[i]) << static_cast<int>(c.type) << " frame " << i;
        }
        EXPECT_EQ(completions, 1);
        // The loop count can still be read through the handle after the tween has finished.
        EXPECT_EQ(tween.CompletedLoops(), 3);
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCannotBeCompleted) {
    // A loop count of -1 means no end, so there is no final value to jump to.
    Tween tween = Linear(1, 1).SetLoops(-1, LoopType::Yoyo);
    Frames(25, 0.1f); // 2.5 s: halfway through the third loop
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Complete leaves an endless tween running. Kill(true) does end it, but the value stays at 0.5
    // rather than moving to an end.
    tween.Complete();
    EXPECT_TRUE(tween.IsActive());
    tween.Kill(true);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, KillByTargetOrIdReachesOnlyThoseTweens) {
    auto object = SceneObject::Create("source");
    auto transform = object->transform();
    float byId = 0;
    int completions = 0;
    // The shortcut's tween is found under the transform, while the one below is tagged with the
    // scene object through SetId. The two keys are distinct even though the transform belongs to
    // that object.
    TweenLocalMove(transform, {1, 0, 0}, 1);
    Tweens::To([&] { return byId; }, [&](float v) { byId = v; }, 1.0f, 1.0f)
        .SetId(object)
        .OnComplete([&] { ++completions; });
    Tween untouched = Linear(1, 1);
    Frames(1, 0.1f);

    // The return value is the number of tweens killed. Passing true also completes them, hence the
    // end value and the single completion below.
    EXPECT_EQ(Tweens::Kill(object, true), 1) << "the transform's tween is not the object's";
    EXPECT_EQ(byId, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::Kill(transform), 1);
    EXPECT_TRUE(untouched.IsActive());
    // Nothing is left under this key, and a kill that matches nothing returns 0 instead of
    // throwing.
    EXPECT_EQ(Tweens::Kill(transform), 0);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweenQuietly) {
    auto object = SceneObject::Create("mover");
    int completions = 0;
    Tween tween = TweenLocalMove(object->transform(), {5, 0, 0}, 1).OnComplete([&] { ++completions; });
    Frames(2, 0.1f);
    // The target disappears 0.2 s into a 1 s tween. The 2 s that follow would have been enough to
    // finish it, so a count of 0 means it ended without completing, and the empty log means
    // without a warning.
    Object::DestroyImmediate(object);
    Frames(20, 0.1f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(log.sink().Entries().empty());
}

TEST_F(TweenTest, FailingSetterKillsTheTweenWithAWarningFailingCallbackIsLogged) {
    // The setter throws on its first write, which ends this tween with a warning and does not stop
    // the other one from running in the same frame.
    Tween failing = Tweens::To([] { return 0.0f; }, [](float) { throw InvalidOperationException("broken"); }, 1.0f,
                               1.0f);
    // Here the exception comes from the callback, after the end value has been set. The tween
    // still finishes normally, and the exception is logged once under its own log type.
    Tween callback = Linear(1, 0.1f).OnComplete([] { throw InvalidOperationException("callback"); });
    Frames(1, 0.1f);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_FALSE(callback.IsActive());
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(log.Contains(LogType::Warning, "A tween was killed because it failed: broken"));
    EXPECT_EQ(log.Messages(LogType::Exception).size(), 1u);
}

TEST_F(TweenTest, PausedTweenHoldsItsTime) {
    Tween tween = Linear(1, 1);
    Frames(2, 0.1f);
    tween.Pause();
    // These 0.5 s do not count for the paused tween: 0.2 s before and 0.1 s after make 0.3.
    Frames(5, 0.1f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(value, 0.3f);
}

TEST_F(TweenTest, ValueKindsInterpolateEachComponent) {
    Vector3 v;
    Color c = Color::black();
    Quaternion q = Quaternion::identity();
    Tweens::To([&] { return v; }, [&](const Vector3& x) { v = x; }, Vector3(2, -4, 6), 1).SetEase(EaseType::Linear);
    Tweens::To([&] { return c; }, [&](const Color& x) { c = x; }, Color(1, 0.5f, 0, 0), 1).SetEase(EaseType::Linear);
    Tweens::To([&] { return q; }, [&](const Quaternion& x) { q = x; }, Quaternion::Euler(0, 90, 0), 1)
        .SetEase(EaseType::Linear);
    Frames(5, 0.1f);
    // Halfway, each component has made half its own change: green goes from 0 to 0.25, and alpha
    // falls from black's 1 to 0.5. The rotation has turned 45 of its 90 degrees.
    EXPECT_EQ(v, Vector3(1, -2, 3));
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.25f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_NEAR(q.eulerAngles().y, 45.0f, 1e-3f);
}

TEST_F(TweenTest, FromToStartsAtItsOwnStart) {
    value = 7;
    // There is no getter here, so the 7 already in value plays no part: a quarter of the way from
    // 1 to 0 is 0.75.
    Tweens::FromTo<float>([this](float v) { value = v; }, 1.0f, 0.0f, 1.0f).SetEase(EaseType::Linear);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

// --- Awaiting --------------------------------------------------------------------------------

Task<> AwaitTween(Tween tween, std::vector<std::string>* events, const float* value) {
    // The coroutine keeps pointers to the caller's event list and float and uses them after it
    // resumes, so both must outlive the task.
    co_await tween;
    events->push_back("resumed at " + std::to_string(Time::frameCount()) + " with " + std::to_string(*value));
}

TEST_F(TweenTest, AwaitingResumesInTheLastFrameAfterOnComplete) {
    std::vector<std::string> events;
    Tween tween = Linear(1, 0.3f).OnComplete([&] { events.push_back("complete"); });
    Task<> task = AwaitTween(tween, &events, &value);
    Frames(2, 0.1f);
    EXPECT_FALSE(task.IsCompleted());
    Frames(1, 0.1f);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // The tween ends in the third frame. OnComplete runs first, then the awaiter resumes within
    // that same frame and already sees the final value.
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "resumed at 3 with 1.000000"}));
}

TEST_F(TweenTest, KilledTweenReleasesItsAwaitersWithoutFailing) {
    std::vector<std::string> events;
    Tween tween = Linear(1, 1);
    Task<> task = AwaitTween(tween, &events, &value);
    Frames(1, 0.1f);
    // The awaiter is released inside Kill itself, as no frame runs before the check. A killed
    // tween counts as a successful wait, not as a cancelled or failed one.
    tween.Kill();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(Tween().AsTask().IsCompletedSuccessfully()) << "no tween is nothing to wait for";
    EXPECT_TRUE(tween.AsTask().IsCompletedSuccessfully()) << "asked after the end";
}

// --- Sequences -------------------------------------------------------------------------------

TEST_F(TweenTest, SequenceRunsItsPartsInOrderEachFromWhereTheLastEnded) {
    std::vector<std::string> events;
    Sequence sequence = Tweens::MakeSequence();
    // Callbacks take no time on the timeline, so the length is 1 + 0.5 + 1 = 2.5 s. The second
    // tween is made while value is 0 but has to read its start only when its turn comes, or it
    // would run from 0 to 0.
    sequence.AppendCallback([&] { events.push_back("begin " + std::to_string(value)); })
        .Append(Linear(10, 1).OnComplete([&] { events.push_back("first"); }))
        .AppendInterval(0.5f)
        .AppendCallback([&] { events.push_back("after interval " + std::to_string(value)); })
        .Append(Linear(0, 1).OnComplete([&] { events.push_back("second"); }));
    sequence.OnComplete([&] { events.push_back("sequence"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    EXPECT_EQ(Tweens::ActiveCount(), 1u) << "the parts run inside the sequence";

    Frames(5, 0.1f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Frames(10, 0.1f); // 1.5 s: the interval is over
    EXPECT_FLOAT_EQ(value, 10.0f);
    Frames(5, 0.1f);
    // At 2.0 s the second part is halfway from 10 to 0.
    EXPECT_FLOAT_EQ(value, 5.0f) << "the second part started from the first's end";
    Frames(5, 0.1f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"begin 0.000000", "first", "after interval 10.000000", "second",
                                                "sequence"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, SequenceFrameThatJumpsOverEverythingRunsEachPartToItsEndInOrder) {
    float joined = 0;
    std::vector<std::string> events;
    Sequence sequence = Tweens::MakeSequence();
    // The first part covers 0 to 1 s and the joined one starts with it at 0. The next Append
    // covers 1 to 2 s, and the inserted part runs from 0.25 to 0.35 s.
    sequence.Append(Linear(10, 1).OnComplete([&] { events.push_back("a " + std::to_string(value)); }))
        .Join(Tweens::To([&] { return joined; }, [&](float v) { joined = v; }, 4.0f, 0.5f))
        .Append(Linear(3, 1).OnComplete([&] { events.push_back("b " + std::to_string(value)); }))
        .Insert(0.25f, Tweens::To([&] { return joined; }, [&](float v) { joined = v; }, 9.0f, 0.1f));
    // One 5 s frame passes the whole timeline. The recorded values show that each appended part
    // has written its own end before its callback runs and before the next part starts.
    Frames(1, 5.0f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(joined, 9.0f) << "placed later on the timeline, it runs after the joined part";
    EXPECT_EQ(events, (std::vector<std::string>{"a 10.000000", "b 3.000000"}));
}

TEST_F(TweenTest, SequenceRestartLoopSetsPartsBackToTheirStart) {
    std::vector<float> seen;
    Sequence sequence = Tweens::MakeSequence();
    sequence.Append(Linear(1, 1)).AppendCallback([&] { seen.push_back(value); });
    sequence.SetLoops(2);
    // The frame crosses the loop boundary: the callback records 1 at the end of the first loop,
    // the part goes back to 0, and the remaining 0.5 s carries it to 0.5.
    Frames(1, 1.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Frames(1, 1.0f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 1.0f}));
}

TEST_F(TweenTest, SequenceKillReachesItsPartsAndPlacementRulesAreChecked) {
    Tween part = Linear(1, 1);
    Sequence sequence = Tweens::MakeSequence();
    sequence.Append(part);
    // Once placed, a part belongs to its sequence and cannot be killed through its own handle.
    EXPECT_THROW(part.Kill(), InvalidOperationException);
    EXPECT_THROW(Tweens::MakeSequence().Append(part), ArgumentException) << "already placed";
    // An endless part would leave the sequence without a length, so it is refused, as is the empty
    // handle below.
    EXPECT_THROW(sequence.Append(Linear(1, 1).SetLoops(-1)), ArgumentException);
    EXPECT_THROW(sequence.Append(Tween()), ArgumentException);
    Tween running = Linear(1, 1);
    // This frame matters twice: it makes the loose tween a running one, which may no longer be
    // placed, and it starts the sequence, which then accepts no more parts.
    Frames(1, 0.1f);
    EXPECT_THROW(Tweens::MakeSequence().Append(running), ArgumentException);
    EXPECT_THROW(sequence.Append(Linear(1, 1)), InvalidOperationException) << "the sequence has started";

    Task<> awaitingPart = part.AsTask();
    // Completing through the sequence takes the part to its end value and also releases whoever
    // awaits the part.
    sequence.Kill(true);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(part.IsActive());
    EXPECT_TRUE(awaitingPart.IsCompleted());
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenOrSequence) {
    int completions = 0;
    Tween self = Linear(1, 1);
    self.OnUpdate([self, this]() mutable {
            // The margin allows for three 0.1f frames summing to slightly less than 0.3; without
            // it the kill could come a frame late. The lambda holds a copy of the handle, which
            // still refers to the same tween, and is mutable so that Kill can be called on that
            // copy.
            if (value >= 0.3f - 1e-6f) self.Kill();
        })
        .OnComplete([&] { ++completions; });
    float after = 0;
    Sequence sequence = Tweens::MakeSequence();
    sequence.AppendInterval(0.2f)
        .AppendCallback([sequence]() mutable { sequence.Kill(); })
        .Append(Tweens::To([&] { return after; }, [&](float v) { after = v; }, 1.0f, 1.0f));
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(value, 0.3f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(after, 0.0f) << "the part after the killing callback never ran";
}

// --- Shortcuts -------------------------------------------------------------------------------

TEST_F(TweenTest, PunchScaleSwingsOutBackAndSettlesWhereItWas) {
    auto transform = SceneObject::Create("score")->transform();
    TweenPunchScale(transform, {0.3f, 0.3f, 0.3f}, 0.2f, 10, 1);
    // Two swings: out by the punch, back by half of it, home, over three even thirds.
    std::vector<float> seen;
    // Six steps over three equal legs sample the middle and the end of each leg.
    for (int i = 0; i < 6; ++i) {
        Application::Step(0.2f / 6);
        seen.push_back(transform->localScale().x);
    }
    // The scale goes 1 to 1.3 to 0.85 to 1. The odd samples are plain midpoints, for example (1.3
    // + 0.85) / 2 = 1.075.
    const float expected[] = {1.15f, 1.3f, 1.075f, 0.85f, 0.925f, 1.0f};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5f) << i;
    EXPECT_EQ(transform->localScale(), Vector3::one());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, TransformShortcutsMoveRotateAndScale) {
    auto parent = SceneObject::Create("parent")->transform();
    parent->SetPosition({100, 0, 0});
    auto transform = SceneObject::Create("thing", parent)->transform();
    // This is a world position. Under a parent at x = 100 the local x becomes -100, so a tween
    // that mixed up the two spaces would show.
    transform->SetPosition({0, 5, 7});
    transform->SetLocalEulerAngles({0, 350, 0});
    TweenMoveX(transform, 10, 1).SetEase(EaseType::Linear);
    TweenLocalRotate(transform, {0, 30, 0}, 1).SetEase(EaseType::Linear);
    TweenLocalScale(transform, {3, 3, 3}, 1).SetEase(EaseType::Linear);
    Frames(1, 0.25f);
    EXPECT_EQ(transform->position(), Vector3(2.5f, 5, 7));
    // A quarter of the 40 degree turn from 350 ends at 0, which may read back as just above 0 or
    // just below 360. The expected value switches to 360 in the second case.
    EXPECT_NEAR(transform->localEulerAngles().y, 0.0f + 360.0f * (transform->localEulerAngles().y > 180), 1e-3f)
        << "350 to 30 turns up through 0, not back down";
    EXPECT_EQ(transform->localScale(), Vector3(1.5f, 1.5f, 1.5f));
    Frames(3, 0.25f);
    EXPECT_NEAR(transform->localEulerAngles().y, 30.0f, 1e-3f);
    EXPECT_EQ(transform->position(), Vector3(10, 5, 7)) << "world x, not local";

    auto other = SceneObject::Create("other", parent)->transform();
    TweenMove(other, {100, 0, 10}, 1).SetEase(EaseType::Linear);
    TweenLocalMove(transform, {0, 0, 0}, 1).SetEase(EaseType::Linear);
    TweenRotate(other, Quaternion::Euler(0, 90, 0), 1).SetEase(EaseType::Linear);
    Frames(2, 0.25f);
    EXPECT_EQ(other->position(), Vector3(100, 0, 5));
    // The tween starts at world (10, 5, 7), which is local (-90, 5, 7) under the parent, and half
    // of the way to zero is (-45, 2.5, 3.5).
    EXPECT_EQ(transform->localPosition(), Vector3(-45, 2.5f, 3.5f));
    EXPECT_NEAR(other->eulerAngles().y, 45.0f, 1e-3f);
    // An empty target is refused at the call, not later when the tween first runs.
    EXPECT_THROW(TweenMove({}, Vector3::zero(), 1), ArgumentNullException);
}

// A stand-in for an object with a group alpha.
class Fader : public Object {
public:
    // TweenFade has just this getter and setter to work with on a Fader, which shows that a target
    // needs no colour to be faded.
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }

private:
    float alpha_ = 1;
};

TEST_F(TweenTest, ColourAndFadeShortcutsOnAnythingWithAColourOrAlpha) {
    auto material = Material::Create(Ref<Shader>());
    material->SetColor(Color(1, 1, 1, 1));
    auto fader = Object::Create<Fader>();
    TweenColor(material, Color(0, 0, 0, 1), 1).SetEase(EaseType::Linear);
    TweenFade(fader, 0, 1).SetEase(EaseType::Linear);
    Frames(1, 0.5f);
    EXPECT_EQ(material->color(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(fader->alpha(), 0.5f);
    // The colour tween is only halfway and would go on writing the material, so it is removed
    // before the fade starts. The count of 1 also shows that the shortcut registers the material
    // as its target.
    EXPECT_EQ(Tweens::Kill(material), 1);
    TweenFade(material, 0, 1).SetEase(EaseType::Linear);
    Frames(1, 0.5f);
    // The fade moves alpha from 1 to 0.5 and keeps the red, green and blue that the killed tween
    // left.
    EXPECT_EQ(material->color(), Color(0.5f, 0.5f, 0.5f, 0.5f));
}

} // namespace
