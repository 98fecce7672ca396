/*
 * Drives a sequence of wait, fade and callback steps frame by frame and compares the moments at
 * which each step starts and ends. The steps are wrapped in a template that writes to a shared
 * event list, and the fixture rebuilds the panel, the player and the counters for each test.
 * Frames moves the clock, so every expected time and alpha follows from the number of frames, the
 * frame length and the time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/SequencePlayer.h"
#include "engine/assets/Scenes.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"

using namespace Engine;

namespace seqtest {

// Lives outside the fixture because the step components write to it; SetUp must clear it or events
// of an earlier test would remain.
std::vector<std::string> events;

// Two decimals hide the rounding error of summed frame times, so the expected texts can be
// compared exactly.
std::string At(const char* what, const std::string& step) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s %s %.2f", what, step.c_str(), Time::time());
    return buffer;
}

// The built-in steps, recording their start and end.
template <class Base>
class Recording : public Base {
public:
    void Play() override {
        // The base runs first, so a step that called StepFinished from within its own Play would
        // show its end before its start.
        Base::Play();
        events.push_back(At("start", this->DisplayName()));
    }
    void StepFinished() override {
        Base::StepFinished();
        events.push_back(At("end", this->DisplayName()));
    }
    using Self2 = Recording<Base>;
    ENGINE_DERIVED_FIELDS(Self2, Base)
};

class Unplayable : public WaitStep {
public:
    bool CanBePlayed() const override { return false; }
    ENGINE_DERIVED_FIELDS(Unplayable, WaitStep)
};

class SequencePlayerTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
        root = SceneObject::CreateUI("Panel");
        group = root->AddComponent<CanvasGroup>();
        player = root->AddComponent<SequencePlayer>();
        auto wait = root->AddComponent<Recording<WaitStep>>();
        wait->duration = 0.5f;
        auto stepObject = SceneObject::Create("Fade", root->transform());
        fade = stepObject->AddComponent<Recording<CanvasGroupFadeStep>>();
        fade->target = group;
        fade->end = 0;
        fade->duration = 0.5f;
        fade->ease = EaseType::Linear;
        fade->SetDelay(0.25f);
        callback = root->AddComponent<Recording<CallbackStep>>();
        callback->callback.Add([this] { ++callbacks; });
        // The total is 0.5 s of waiting, 0.25 s of delay and 0.5 s of fading; the callback adds
        // nothing, which gives 1.25 s.
        player->steps = {wait, fade, callback};
        player->onFinished.Add([this] { ++finished; });
        player->onFinishedRewinding.Add([this] { ++rewound; });
    }

    Ref<SceneObject> root;
    Ref<CanvasGroup> group;
    Ref<SequencePlayer> player;
    Ref<Recording<CanvasGroupFadeStep>> fade;
    Ref<Recording<CallbackStep>> callback;
    int callbacks = 0, finished = 0, rewound = 0;
};

TEST_F(SequencePlayerTest, StepsRunInOrderAfterTheirDelaysOnScaledTime) {
    EXPECT_FLOAT_EQ(player->Duration(), 1.25f);
    Time::SetTimeScale(0.5f);
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    // The first step starts in the first frame after Play, when the tween sequence first advances.
    Frames(10, 0.1f); // 0.5 s of game time
    EXPECT_EQ(group->alpha(), 1.0f);
    Frames(10, 0.1f); // 1.0
    // The fade starts at 0.75 s, after the wait and its own delay. At 1.0 s it has run 0.25 of its
    // 0.5 s, so the linear alpha is halfway from 1 to 0.
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4);
    Frames(6, 0.1f); // 1.3
    EXPECT_EQ(group->alpha(), 0.0f);
    // Frames are 0.05 s of game time here, hence the first start at 0.05. The fade's start is
    // recorded after its delay, not when the wait ends.
    EXPECT_EQ(events, (std::vector<std::string>{"start Wait 0.05", "end Wait 0.50", "start Fade Canvas Group 0.75",
                                                "end Fade Canvas Group 1.25", "start Callback 1.25", "end Callback 1.25"}));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(SequencePlayerTest, CompleteInMidRunEndsEveryStepInOrder) {
    int given = 0;
    player->Play([&] { ++given; });
    Frames(3, 0.1f);
    player->Complete();
    // Three frames reach 0.30 s, inside the wait. Complete ends the wait there and runs the
    // remaining steps at that same time, without the fade's delay.
    EXPECT_EQ(events, (std::vector<std::string>{"start Wait 0.10", "end Wait 0.30", "start Fade Canvas Group 0.30",
                                                "end Fade Canvas Group 0.30", "start Callback 0.30", "end Callback 0.30"}));
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(given, 1);
    Frames(20, 0.1f);
    EXPECT_EQ(finished, 1) << "nothing runs on";
    EXPECT_EQ(callbacks, 1);
}

TEST_F(SequencePlayerTest, RewindKillAndPlayWhilePlaying) {
    player->Play();
    Frames(10, 0.1f);
    player->Play(); // ignored
    // Had the second Play restarted the sequence, the alpha would be back at 1.
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4);
    player->Rewind();
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(rewound, 1);
    EXPECT_FALSE(player->IsPlaying());
    Frames(20, 0.1f);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(finished, 0);

    player->Play();
    Frames(9, 0.1f);
    player->Kill();
    Frames(20, 0.1f);
    // Play after Rewind begins anew: nine frames give 0.9 s, 0.15 s into the fade, so 0.3 of it is
    // done and alpha stays at 0.7.
    EXPECT_NEAR(group->alpha(), 0.7f, 1e-4) << "stopped where it was";
    EXPECT_EQ(finished + callbacks, 0) << "Kill raises nothing";
}

TEST_F(SequencePlayerTest, TimeScaleIndependentCopiesAndSkippedSteps) {
    player->timeScaleIndependent = true;
    auto skipped = root->AddComponent<Unplayable>();
    player->steps.insert(player->steps.begin(), skipped);
    // The step that cannot be played is first in the list and yet leaves the duration as it was.
    EXPECT_FLOAT_EQ(player->Duration(), 1.25f);

    auto copy = Object::Instantiate(root);
    auto copyPlayer = copy->GetComponent<SequencePlayer>();
    auto copyGroup = copy->GetComponent<CanvasGroup>();
    // At scale 0 game time stands still, so the copy can finish only on unscaled time; 14 frames
    // give 1.4 s, past the 1.25 s total.
    Time::SetTimeScale(0);
    copyPlayer->Play();
    Frames(14, 0.1f);
    EXPECT_EQ(copyGroup->alpha(), 0.0f) << "unscaled, on the copy's group";
    EXPECT_EQ(group->alpha(), 1.0f) << "the template's group is untouched";
    EXPECT_FALSE(copyPlayer->IsPlaying());
}

TEST_F(SequencePlayerTest, PlayOnAwakeAndDisplayNames) {
    EXPECT_EQ(fade->GetDisplayName(3), "3. Fade Canvas Group");
    auto o = SceneObject::Create("Auto");
    // The object stays inactive until its steps and playOnAwake are set, so the activation below
    // is what starts the player.
    o->SetActive(false);
    auto p = o->AddComponent<SequencePlayer>();
    auto w = o->AddComponent<WaitStep>();
    w->duration = 0.2f;
    p->steps = {w};
    p->playOnAwake = true;
    int done = 0;
    p->onFinished.Add([&] { ++done; });
    o->SetActive(true);
    EXPECT_TRUE(p->IsPlaying());
    // Three frames make 0.3 s, enough for the 0.2 s wait to finish.
    Frames(3, 0.1f);
    EXPECT_EQ(done, 1);
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_FALSE(p->IsPlaying()) << "only when first enabled";
}

} // namespace seqtest
