/*
 * Runs a complete state switch on a small panel and checks what reaches the icon. A change can be
 * animated over frames, applied at once, or driven by the caller through start, progress and claim
 * calls; the tests cover all three, along with interruptions, missing states and fallbacks. Others
 * cover removing states, loading old authored data, copying a switch and values bound to a value
 * library. The last tests count allocations after a warm-up. Build authors the data while the
 * panel is inactive, because the switch initialises on activation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "mvvm/tests/AllocationCounter.h"
#include "mvvm/tests/StateSwitchFixture.h"

using namespace ZEV::StateSwitch;
using namespace ZEV::StateSwitch::Testing;
using Engine::LogType;
using Engine::Vector3;

namespace {

constexpr float kFrame = 0.125f; // exact in binary, so elapsed time adds up without drift

// "off" keeps the icon at x = 0, "on" moves it to x = 100; changes take `time` seconds.
class AnimatedSwitch : public SwitchTest {
protected:
    // The keys "0" and "1" are the indices of "off" and "on", and the single wildcard entry
    // matches every change, so `time` alone decides whether a change is animated.
    void Make(float time) {
        Build({"off", "on"}, [time](DefaultStateSwitchData& data) {
            data.parameterLibrary.localPositions.push_back(
                MakeParameter<LocalPositionParameter, Vector3>("icon", {}, {{"0", {0, 0, 0}}, {"1", {100, 0, 0}}}));
            data.animationLibrary.animations.push_back(Animation("*", "*", time));
        });
    }
    float X() const { return IconPosition().x; }
};

TEST_F(AnimatedSwitch, RunsOverFramesAndEndsOnTheExactTarget) {
    Make(0.5f);
    stateSwitch->ChangeState("on");
    EXPECT_EQ(stateSwitch->CurrentState(), "on") << "from the start of the animation";
    EXPECT_FLOAT_EQ(X(), 0) << "progress 0 is written in the frame of the call";
    std::vector<float> seen;
    // At 0.125 s a frame, a 0.5 s change advances by a quarter each time: 25, 50, 75, 100.
    for (int i = 0; i < 4; ++i) {
        Frames(1, kFrame);
        seen.push_back(X());
    }
    EXPECT_EQ(seen, (std::vector<float>{25, 50, 75, 100}));
    // Further frames must leave the finished value alone. The comparison is exact, unlike the
    // tolerant ones used partway through an animation.
    Frames(3, kFrame);
    EXPECT_EQ(X(), 100);
}

TEST_F(AnimatedSwitch, ARedirectedChangeStartsFromTheIntermediateValues) {
    Make(0.5f);
    stateSwitch->ChangeState("on");
    Frames(2, kFrame);
    ASSERT_FLOAT_EQ(X(), 50);
    // The new change starts at the 50 reached so far and takes the full 0.5 s again, so one frame
    // later the icon is at 50 * 0.75 = 37.5.
    stateSwitch->ChangeState("off");
    EXPECT_FLOAT_EQ(X(), 50) << "no jump";
    Frames(1, kFrame);
    EXPECT_FLOAT_EQ(X(), 37.5f);
    Frames(3, kFrame);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(stateSwitch->CurrentState(), "off");
}

TEST_F(AnimatedSwitch, ChangeStateImmediatelyDuringAnAnimationEndsInTheRequestedState) {
    Make(0.5f);
    stateSwitch->ChangeState("on");
    Frames(2, kFrame);
    stateSwitch->ChangeStateImmediately("off");
    EXPECT_EQ(X(), 0);
    // The interrupted animation had two frames left. Six are run, so if it were still alive it
    // would have moved the icon away from 0.
    Frames(6, kFrame);
    EXPECT_EQ(X(), 0) << "the animation toward \"on\" was stopped";
    EXPECT_EQ(stateSwitch->CurrentState(), "off");
}

TEST_F(AnimatedSwitch, ChangesAtOnceWhenTheDurationIsZeroOrNegativeOrTheObjectInactive) {
    for (float time : {0.0f, -1.0f}) {
        Make(time);
        stateSwitch->ChangeState("on");
        EXPECT_EQ(X(), 100) << time;
        // Make builds a new panel on each round, so the previous one is removed first.
        Engine::Object::DestroyImmediate(panel);
    }

    Make(0.5f);
    // An inactive object cannot run the animation over frames, so the change is applied at once
    // instead of waiting for activation.
    panel->SetActive(false);
    stateSwitch->ChangeState("on");
    EXPECT_EQ(X(), 100) << "inactive";
    // Activating the panel again must neither reapply the defaults nor start the skipped
    // animation.
    panel->SetActive(true);
    Frames(1, kFrame);
    EXPECT_EQ(X(), 100);
}

TEST_F(AnimatedSwitch, ChangingToTheCurrentStateAnimatesAgain) {
    Make(0.5f);
    stateSwitch->ChangeStateImmediately("on");
    // The icon is moved behind the switch's back. The animation starts from where the target
    // really is, 60, not from the value of the current state, so halfway to 100 is 80.
    icon->transform()->SetLocalPosition({60, 0, 0});
    stateSwitch->ChangeState("on");
    Frames(2, kFrame);
    EXPECT_FLOAT_EQ(X(), 80);
}

TEST_F(AnimatedSwitch, TheFirstChangeMatchesOnlyWildcardInitialStates) {
    Build({"off", "on"}, [](DefaultStateSwitchData& data) {
        data.parameterLibrary.localPositions.push_back(
            MakeParameter<LocalPositionParameter, Vector3>("icon", {}, {{"1", {100, 0, 0}}}));
        // The only entry needs "off" as its initial state, so a change from no state finds no
        // animation and is applied at once.
        data.animationLibrary.animations.push_back(Animation("off", "on", 0.5f));
    });
    EXPECT_EQ(stateSwitch->CurrentState(), std::nullopt) << "the default state does not set it";
    stateSwitch->ChangeState("on");
    EXPECT_EQ(X(), 100) << "no entry from none";
    // Nothing matches "on" to "off" either, so this is immediate too. It makes "off" the current
    // state, and the entry then matches the next change, whose first write leaves the icon at 0.
    stateSwitch->ChangeState("off");
    stateSwitch->ChangeState("on");
    EXPECT_EQ(X(), 0) << "off to on animates";
}

TEST_F(AnimatedSwitch, APerParameterEntryChoosesOnlyTheEasing) {
    Make(0.5f);
    // The entry added here belongs to the parameter, not to the switch. It matches with the
    // initial state given by name and the target by its index key "1". Its curve shapes this
    // parameter's progress, while its own duration of 5 s is ignored.
    auto& parameter = stateSwitch->data.parameterLibrary.localPositions[0];
    // Overshoots to 1.2 at the middle, back to 1 at the end.
    parameter.animationLibrary.animations.push_back(
        Animation("off", "1", 5, Engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}})));
    // Needed so that the next change starts from "off"; right after Build there is no current
    // state, and the parameter's entry would not match.
    stateSwitch->ChangeStateImmediately("off");
    stateSwitch->ChangeState("on");
    // Two frames are half of the switch's 0.5 s. The curve gives 1.2 there, so x is 0 + 100 * 1.2
    // = 120.
    Frames(2, kFrame);
    EXPECT_FLOAT_EQ(X(), 120) << "beyond the target";
    // Four frames complete the switch's 0.5 s. Had the entry's 5 s counted, the icon would still
    // be far from done.
    Frames(2, kFrame);
    EXPECT_EQ(X(), 100) << "the switch's duration";
}

TEST_F(SwitchTest, DrivenChangesFollowTheCallersProgress) {
    Build({"off", "on"}, [](DefaultStateSwitchData& data) {
        data.parameterLibrary.localScale.push_back(
            MakeParameter<LocalScaleParameter, Vector3>("icon", {1, 1, 1}, {{"1", {3, 3, 3}}}));
        data.parameterLibrary.gameObjectActivityParameter.push_back(
            MakeParameter<GameObjectActivityParameter, bool>("icon", true, {{"1", false}}));
    });
    // Driven changes need no animation entry and no frames: the caller supplies the progress, and
    // values are written inside each update call.
    stateSwitch->StartChangeState("on");
    stateSwitch->UpdateChangeStateProgress(0.25f);
    // The scale goes from 1 to 3, so a quarter of the way is 1 + 2 * 0.25 = 1.5.
    EXPECT_EQ(icon->transform()->localScale(), Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_TRUE(icon->activeSelf());
    stateSwitch->UpdateChangeStateProgress(0.5f);
    EXPECT_FALSE(icon->activeSelf()) << "flags switch at the midpoint";
    // Claiming applies the final values in full, although the last progress given was only 0.5,
    // and leaves "on" as the current state.
    stateSwitch->ClaimChangeState("on");
    EXPECT_EQ(icon->transform()->localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(stateSwitch->CurrentState(), "on");
}

TEST_F(SwitchTest, AnUnknownStateIsReportedAndTakesTheFallbacks) {
    Build({"off", "on"}, [](DefaultStateSwitchData& data) {
        data.parameterLibrary.localPositions.push_back(
            MakeParameter<LocalPositionParameter, Vector3>("icon", {7, 0, 0}, {{"1", {100, 0, 0}}}));
    });
    // Moving the icon after initialisation keeps the candidates apart: 3 is the position set here,
    // 7 the stored fallback.
    icon->transform()->SetLocalPosition({3, 0, 0});
    stateSwitch->ChangeState("on");
    // The error does not stop the change. The unknown name becomes the current state, and with no
    // value for it the parameter uses its fallback.
    stateSwitch->ChangeState("hidden");
    EXPECT_EQ(IconPosition(), Vector3(7, 0, 0)) << "the stored fallback, not the captured default";
    EXPECT_EQ(stateSwitch->CurrentState(), "hidden");
    // A change to no state is reported the same way, with nothing where the name would be.
    stateSwitch->ChangeStateImmediately(std::nullopt);
    EXPECT_EQ(log.Messages(LogType::Error),
              (std::vector<std::string>{"State switch Panel has no state hidden", "State switch Panel has no state "}));
}

TEST_F(SwitchTest, InitialisationAppliesTheCapturedDefaults) {
    Build({"off", "on"}, [this](DefaultStateSwitchData& data) {
        // This runs while the panel is still inactive, so 5 is in place when the switch
        // initialises and captures it as the default. That captured value, not the stored fallback
        // 7, is what initialisation applies.
        icon->transform()->SetLocalPosition({5, 0, 0});
        data.parameterLibrary.localPositions.push_back(
            MakeParameter<LocalPositionParameter, Vector3>("icon", {7, 0, 0}, {{"1", {100, 0, 0}}}));
        data.parameterLibrary.localPositions.push_back(MakeParameter<LocalPositionParameter, Vector3>("nobody", {}, {}));
    });
    EXPECT_EQ(IconPosition(), Vector3(5, 0, 0));
    EXPECT_EQ(log.Messages(LogType::Error), (std::vector<std::string>{"Panel doesn't contain target (nobody) Transform"}));
    // The missing target is looked up again on this change and logs a second error, so a failed
    // lookup is not remembered.
    stateSwitch->ChangeState("on");
    EXPECT_EQ(log.Messages(LogType::Error).size(), 2u) << "a failed lookup is repeated";
}

TEST_F(SwitchTest, RemoveStateDeletesTheStateAndRenumbers) {
    Build({"a", "b", "c"}, [](DefaultStateSwitchData& data) {
        data.parameterLibrary.localPositions.push_back(MakeParameter<LocalPositionParameter, Vector3>(
            "icon", {}, {{"0", {1, 0, 0}}, {"1", {2, 0, 0}}, {"2", {3, 0, 0}}}));
    });
    // Three states have the indices 0 to 2, so "3" is just past the end. It throws instead of
    // being ignored.
    EXPECT_THROW(stateSwitch->data.RemoveState("3"), Engine::ArgumentOutOfRangeException);
    // Removing the state and renumbering the values have to go together: "c" moves from index 2 to
    // 1, and its value moves from key "2" to "1" with it. Otherwise "c" would no longer find (3,
    // 0, 0).
    stateSwitch->data.RemoveState("1");
    EXPECT_EQ(stateSwitch->AllStates().ToArray(), (std::vector<std::string>{"a", "c"}));
    stateSwitch->ChangeState("c");
    EXPECT_EQ(IconPosition(), Vector3(3, 0, 0));
}

// Authored data as a template or fixture carries it: old data keyed by state names, converted once.
TEST_F(SwitchTest, LoadsAuthoredDataAndConvertsNameKeys) {
    // Set up by hand because Build marks the data as already converted, which would skip the step
    // under test.
    panel = Engine::SceneObject::CreateUI("Panel");
    panel->SetActive(false);
    icon = Engine::SceneObject::CreateUI("Icon", panel->transform());
    stateSwitch = panel->AddComponent<DefaultStateSwitch>();
    // The target is written as an instance ID, so the icon has to exist before the text is put
    // together.
    const std::string json = R"({"data": {
        "states": {"innerList": ["Closed", "Open"]},
        "targetLibrary": {"data": {"data": [{"key": "icon", "value": {"instanceID": )" +
                             std::to_string(icon->GetInstanceID()) + R"(}}]}},
        "parameterLibrary": {"localPositions": [{"targetName": "icon",
            "values": {"data": [{"key": "Open", "value": {"value": {"x": 10, "y": 0, "z": 0}}},
                                {"key": "Closed", "value": {"value": {"x": 20, "y": 0, "z": 0}}}]}}]},
        "animationLibrary": {"animations": [{"initialState": "*", "targetState": "Open",
            "time": {"value": 0.25}, "curve": {"value": {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                                                  {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]}}}]},
        "isNewVersion": false}})";
    // The data must be in place before activation, since that is when the switch initialises and
    // converts the keys.
    Engine::Fields::FromJsonOverwrite(Engine::Fields::Parse(json), *stateSwitch);
    panel->SetActive(true);

    const auto& data = stateSwitch->data;
    // The flag is raised by the conversion, which keeps numeric keys from being treated as names
    // on a later load.
    EXPECT_TRUE(data.isNewVersion);
    std::vector<std::string> keys;
    for (const auto& entry : data.parameterLibrary.localPositions[0].values) keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"1", "0"}));

    // No entry leads to "Closed", so this is immediate and gives the next change a known start at
    // x = 20.
    stateSwitch->ChangeState("Closed");
    EXPECT_EQ(IconPosition(), Vector3(20, 0, 0));
    // The animation entry still names "Open" and matches: only the keys of the values were
    // converted. Its 0.25 s span two frames, so the first ends halfway from 20 to 10.
    stateSwitch->ChangeState("Open");
    Frames(1, kFrame);
    EXPECT_FLOAT_EQ(IconPosition().x, 15);
    Frames(1, kFrame);
    EXPECT_EQ(IconPosition(), Vector3(10, 0, 0));
}

TEST_F(SwitchTest, ACopiedSwitchDrivesItsOwnTargets) {
    Build({"off", "on"}, [](DefaultStateSwitchData& data) {
        data.parameterLibrary.localPositions.push_back(
            MakeParameter<LocalPositionParameter, Vector3>("icon", {}, {{"1", {100, 0, 0}}}));
    });
    // The copy's target library has to point at the copied icon. If it kept the reference to the
    // original, the change below would move the wrong panel's child.
    auto copy = Engine::Object::Instantiate(panel);
    auto copiedSwitch = copy->GetComponent<DefaultStateSwitch>();
    copiedSwitch->ChangeState("on");
    EXPECT_EQ(copy->transform()->GetChild(0)->localPosition(), Vector3(100, 0, 0));
    EXPECT_EQ(IconPosition(), Vector3(0, 0, 0));
}

TEST_F(SwitchTest, DurationsBoundToTheValueLibraryAreReadEachFrame) {
    auto values = Engine::Object::Create<ZEV::Base::ValueLibrary>();
    values->floats.Set("duration", 0.5f);
    Build({"off", "on"}, [&](DefaultStateSwitchData& data) {
        data.valueLibrary = values;
        data.parameterLibrary.localPositions.push_back(MakeParameter<LocalPositionParameter, Vector3>(
            "icon", {}, {{"1", {100, 0, 0}}}));
        // Replaces the literal under "1" with a value looked up by name.
        data.parameterLibrary.localPositions[0].values.Set("1", FromLibrary<Vector3>("far"));
        StateAnimation animation = Animation("*", "*", 0);
        animation.time = FromLibrary<float>("duration");
        data.animationLibrary.animations.push_back(animation);
    });
    // Added only after the switch has initialised: the name is resolved when the state is applied,
    // so it need not exist earlier.
    values->vectors3.Set("far", {80, 0, 0});
    stateSwitch->ChangeState("on");
    Frames(2, kFrame);
    EXPECT_FLOAT_EQ(IconPosition().x, 40);
    // Elapsed time is kept while the duration shrinks. After this frame 0.375 s have passed
    // against a duration of 0.25 s, so the animation ends at the target instead of continuing from
    // 40.
    values->floats.Set("duration", 0.25f);
    Frames(1, kFrame);
    EXPECT_EQ(IconPosition(), Vector3(80, 0, 0));
    Engine::Object::DestroyImmediate(values);
}

// A destroyed value library reads as none: values bound to it fail as unbound ones do, and nothing
// reads the library's freed repositories.
TEST_F(SwitchTest, ValuesOfADestroyedValueLibraryFailAsUnboundOnes) {
    auto values = Engine::Object::Create<ZEV::Base::ValueLibrary>();
    values->floats.Set("duration", 0.5f);
    values->vectors3.Set("far", {80, 0, 0});
    Build({"off", "on"}, [&](DefaultStateSwitchData& data) {
        data.valueLibrary = values;
        data.parameterLibrary.localPositions.push_back(
            MakeParameter<LocalPositionParameter, Vector3>("icon", {}, {{"0", {0, 0, 0}}}));
        data.parameterLibrary.localPositions[0].values.Set("1", FromLibrary<Vector3>("far"));
        StateAnimation animation = Animation("*", "*", 0);
        animation.time = FromLibrary<float>("duration");
        data.animationLibrary.animations.push_back(animation);
    });
    stateSwitch->ChangeState("on");
    Frames(2, kFrame);
    ASSERT_FLOAT_EQ(IconPosition().x, 40);

    // Mid-animation: the routine's next step fails, which ends it where it was.
    Engine::Object::DestroyImmediate(values);
    // Two frames run but one exception is expected: the first failure ends the routine, so the
    // second frame has nothing left to step. The icon stays at 40.
    Frames(2, kFrame);
    EXPECT_EQ(log.Messages(LogType::Exception), std::vector<std::string>{Engine::NullReferenceException().what()});
    EXPECT_FLOAT_EQ(IconPosition().x, 40);

    // Later changes read the duration and the state's value through the library: they fail at once.
    EXPECT_THROW(stateSwitch->ChangeState("off"), Engine::NullReferenceException);
    // An immediate change needs no duration, but the value for "on" is itself bound to the
    // library, so it fails as well.
    EXPECT_THROW(stateSwitch->ChangeStateImmediately("on"), Engine::NullReferenceException);
    stateSwitch->ChangeStateImmediately("off");
    EXPECT_EQ(IconPosition(), Vector3(0, 0, 0)) << "literal values still apply";
}

} // namespace

namespace {

TEST_F(SwitchTest, ApplyingAndDrivingStatesAllocateNothingOnceWarm) {
    Build({"off", "on"}, [](DefaultStateSwitchData& data) {
        for (int i = 0; i < 10; ++i) {
            data.parameterLibrary.localPositions.push_back(
                MakeParameter<LocalPositionParameter, Vector3>("icon", {}, {{"0", {0, 0, 0}}, {"1", {100, 0, 0}}}));
            data.parameterLibrary.anchoredPositions.push_back(
                MakeParameter<AnchoredPositionParameter, Engine::Vector2>("icon", {}, {{"1", {1, 1}}}));
        }
    });
    // Warm-up: one immediate change and one driven change, so that whatever these paths allocate
    // on first use exists before counting starts.
    stateSwitch->ChangeState("on");
    stateSwitch->StartChangeState("off");
    stateSwitch->UpdateChangeStateProgress(0.5f);
    {
        // Counting is limited to this scope, and the count is read before the scope closes, so
        // building the switch and warming up are left out.
        ZEV::MVVM::Testing::AllocationCounter allocations;
        for (int i = 1; i <= 10; ++i) stateSwitch->UpdateChangeStateProgress(i / 10.0f);
        stateSwitch->ChangeStateImmediately("off");
        stateSwitch->ChangeState("on");
        EXPECT_EQ(allocations.Count(), 0u);
    }
    // Both kinds of parameter write the same icon. Anchored positions are applied after local
    // ones, so their (1, 1) replaces the x of 100.
    EXPECT_EQ(IconPosition(), Vector3(1, 1, 0));
}

TEST_F(SwitchTest, FramesOfARunningAnimationAllocateNothingOnceWarm) {
    Build({"off", "on"}, [](DefaultStateSwitchData& data) {
        // Ten seconds is far longer than the twelve frames run here, 1.5 s in total, so the
        // counted frames all fall inside the animation.
        data.animationLibrary.animations.push_back(Animation("*", "*", 10.0f));
        data.parameterLibrary.localPositions.push_back(
            MakeParameter<LocalPositionParameter, Vector3>("icon", {}, {{"0", {0, 0, 0}}, {"1", {100, 0, 0}}}));
    });
    stateSwitch->ChangeState("on");
    // The first frames may still set up the routine's storage, so they are kept out of the count.
    Frames(2, kFrame);
    const Vector3 before = IconPosition();
    {
        ZEV::MVVM::Testing::AllocationCounter allocations;
        Frames(10, kFrame);
        EXPECT_EQ(allocations.Count(), 0u);
    }
    EXPECT_GT(IconPosition().x, before.x); // still animating
}

} // namespace
