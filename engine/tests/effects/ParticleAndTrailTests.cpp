/*
 * Steps particle systems, their UI wrapper and trails through frames of fixed length, then checks
 * how many particles or points are left and when the stop callback arrives. The counts follow from
 * step, rate and lifetime, so changing one of these in a test changes the expected numbers. Steps
 * of 0.125 s are exact in binary, which lets some times be compared without a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/assets/Scenes.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/effects/UiParticles.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"

using namespace Engine;

namespace {

// Notes the time of each stop callback, so a test can check both when it came and how often.
class Recycler : public Behaviour, public IParticleSystemStoppedHandler {
public:
    void OnParticleSystemStopped() override { stoppedAt.push_back(Time::time()); }
    std::vector<float> stoppedAt;
    ENGINE_DERIVED_FIELDS(Recycler, Behaviour)
};

class ParticleTest : public Testing::EngineTest {
protected:
    // A system authored before its object becomes active, as a template would be.
    static Ref<ParticleSystem> System(bool playOnAwake, const Ref<SceneObject>& parent = {}) {
        auto object = SceneObject::Create("fx");
        if (parent) object->transform()->SetParent(parent->transform(), false);
        // Adding the component to an active object would wake it before playOnAwake was set, and
        // the flag would come too late.
        object->SetActive(false);
        auto system = object->AddComponent<ParticleSystem>();
        system->main().playOnAwake = playOnAwake;
        object->SetActive(true);
        return system;
    }
};

TEST_F(ParticleTest, AOneShotSystemEmitsItsRateForItsDurationAndCallsBackWhenEmpty) {
    auto system = System(false);
    auto recycler = system->sceneObject()->AddComponent<Recycler>();
    auto disabled = system->sceneObject()->AddComponent<Recycler>();
    // A disabled component on the same object must get no callback.
    disabled->SetEnabled(false);
    system->main().duration = 1;
    system->main().loop = false;
    system->main().startLifetime = 0.5f;
    system->main().stopAction = ParticleSystemStopAction::Callback;
    // At 8 per second, a step of 0.125 s emits one particle per frame.
    system->emission().rateOverTime = 8;
    system->Play();

    Frames(8, 0.125f); // 1.0 s
    // With a lifetime of 0.5 s the particles from the last four frames are alive. Emission has
    // ended, but the system counts as playing until they are gone.
    EXPECT_EQ(system->particleCount(), 4);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    Frames(3, 0.125f); // 1.375 s
    // Just the particle born at 1.0 s remains, aged 0.375 s.
    EXPECT_EQ(system->particleCount(), 1);
    EXPECT_TRUE(recycler->stoppedAt.empty());
    Frames(1, 0.125f); // 1.5 s
    EXPECT_TRUE(system->isStopped());
    EXPECT_FALSE(system->isPlaying());
    // The last particle dies at 1.0 + 0.5 s, and the callback comes in that same frame.
    EXPECT_EQ(recycler->stoppedAt, (std::vector<float>{1.5f}));
    // Further frames must not repeat the callback.
    Frames(4, 0.125f);
    EXPECT_EQ(recycler->stoppedAt.size(), 1u);
    EXPECT_TRUE(disabled->stoppedAt.empty());
}

TEST_F(ParticleTest, EmitStopAndClear) {
    auto system = System(false);
    auto recycler = system->sceneObject()->AddComponent<Recycler>();
    system->main().stopAction = ParticleSystemStopAction::Callback;
    // With no rate, the particles can come from Emit alone.
    system->emission().rateOverTime = 0;
    system->Play();
    system->Emit(3);
    EXPECT_EQ(system->particleCount(), 3);
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(recycler->stoppedAt.size(), 1u); // inside Stop

    // Clear, then stop: not playing any more.
    system->emission().rateOverTime = 10;
    system->Play();
    Frames(3, 0.1f);
    EXPECT_GT(system->particleCount(), 0);
    system->Clear();
    // No particles are left to wait for, so stopping completes at once and the second callback
    // arrives without another frame.
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(recycler->stoppedAt.size(), 2u);
}

TEST_F(ParticleTest, TimeScaleChildrenAndPlayOnAwake) {
    auto scaled = System(true);
    auto unscaled = System(true);
    unscaled->main().useUnscaledTime = true;
    EXPECT_TRUE(scaled->isPlaying()); // played at its first activation
    // Scaled time now stands still, while the other system still sees 0.5 s pass. The scale stays
    // 0 for the rest of the test, which is harmless because no more frames are stepped.
    Time::SetTimeScale(0);
    Frames(5, 0.1f);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_FLOAT_EQ(scaled->time(), 0);
    EXPECT_EQ(unscaled->particleCount(), 5);

    auto parent = System(false);
    auto child = System(false, parent->sceneObject());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    // Passing false stops the parent alone. The plain Stop after it reaches the child even though
    // the parent has already been stopped.
    parent->Stop(false);
    EXPECT_TRUE(child->isPlaying());
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleTest, UiParticlesDriveTheirSystems) {
    auto root = SceneObject::Create("reward");
    auto ui = root->AddComponent<UiParticles>();
    auto child = System(false, root);
    EXPECT_FALSE(ui->isPlaying());
    ui->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_TRUE(ui->isPlaying());
    ui->Stop();
    // The second call finds nothing playing but is still counted, as stopCount counts calls and
    // not changes of state.
    ui->Stop();
    EXPECT_FALSE(ui->isPlaying());
    EXPECT_EQ(ui->playCount(), 1);
    EXPECT_EQ(ui->stopCount(), 2);
}

TEST_F(ParticleTest, TrailsKeepThePointsYoungerThanTheirTime) {
    auto object = SceneObject::Create("bullet");
    auto trail = object->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    // One point per frame at x = 1 to 12. At the end the points aged 0, 0.125, 0.25 and 0.375 s
    // remain, and the one aged exactly 0.5 s is gone.
    for (int frame = 1; frame <= 12; ++frame) {
        object->transform()->SetPosition({static_cast<float>(frame), 0, 0});
        Application::Step(0.125f);
    }
    EXPECT_EQ(trail->positionCount(), 4);
    // Points run from oldest to newest, so the last index holds the current position.
    EXPECT_EQ(trail->GetPosition(3), Vector3(12, 0, 0));
    EXPECT_THROW(trail->GetPosition(4), ArgumentOutOfRangeException);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);

    Frames(1, 0.125f); // standing still: one point, then none further
    // Moving by 0.05 is too little to add a second point.
    object->transform()->SetPosition({12, 0.05f, 0});
    Frames(1, 0.125f);
    EXPECT_EQ(trail->positionCount(), 1);

    // Tries the two switches one after the other: first not emitting, then emitting but disabled.
    // The object moves far enough each time, yet neither frame may leave a point.
    trail->Clear();
    trail->SetEmitting(false);
    object->transform()->SetPosition({20, 0, 0});
    Frames(1, 0.125f);
    trail->SetEmitting(true);
    trail->SetEnabled(false);
    object->transform()->SetPosition({30, 0, 0});
    Frames(1, 0.125f);
    EXPECT_EQ(trail->positionCount(), 0);
}

} // namespace
