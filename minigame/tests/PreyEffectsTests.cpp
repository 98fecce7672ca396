// The prey's effects: the damage number, the death effect's sinking and the blood splat's recycling.
#include <string>

#include <gtest/gtest.h>

#include "engine/effects/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/TextLabel.h"
#include "minigame/prey/BloodSplatRecycler.h"
#include "minigame/prey/DamageIndicator.h"
#include "minigame/tests/support/PreyFixture.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Controllers::PreyController;
using Engine::Vector3;

// Each test moves the clock with Frames and reads back positions or active flags, so delays and
// durations are checked by counting frames.
class PreyEffectsTest : public PreyTest {
protected:
    // A dead prey standing still at y = 0, its death effect on the given curve.
    Engine::Ref<PreyController> DeadPrey(Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1)) {
        auto prey = MakePrey();
        // The curve goes in before Setup and the position after it, so the prey is in place when
        // the lethal hit lands. Death alone does not start the sinking: the tests trigger it with
        // OnFinalRestingPlace.
        prey->DeathVFXController()->sinkingDownCurve = std::move(curve);
        prey->Setup(context, HuntPtr(), PreyModel(), {});
        prey->transform()->SetPosition({2, 0, 3});
        prey->Model()->TakeDamage(1000);
        return prey;
    }
    bool Dissolving(const Engine::Ref<PreyController>& prey) {
        return prey->DeathVFXController()->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Dissolve");
    }
};

TEST_F(PreyEffectsTest, TheDamageNumberRoundsHalvesToEvenAndLeavesAfter550Milliseconds) {
    Ground();
    auto indicatorTemplate = Engine::SceneObject::Create("Indicator");
    indicatorTemplate->AddComponent<Controllers::DamageIndicator>()->damageText =
        indicatorTemplate->AddComponent<Engine::TextLabel>();
    // 12.5 and 13.5 are exact in binary, so they are true ties. The even neighbour wins, giving 12
    // and 14, where rounding halves up would give 13 for the first. 7.4 is the plain case.
    for (auto [damage, shown] : {std::pair{12.5f, "12"}, std::pair{13.5f, "14"}, std::pair{7.4f, "7"}}) {
        auto indicator = pool->Rent<Controllers::DamageIndicator>(indicatorTemplate);
        ASSERT_TRUE(indicator);
        Engine::Time::SetTimeScale(0.5f); // game time: 550 ms take 1.1 s
        indicator->Setup(damage);
        EXPECT_EQ(indicator->damageText->text(), shown);
        Frames(10);
        EXPECT_TRUE(indicator->sceneObject()->activeSelf());
        Frames(2);
        EXPECT_FALSE(indicator->sceneObject()->activeSelf());
        // The time scale is static state shared by everything that runs in game time, so it goes
        // back to 1 before the next round or test.
        Engine::Time::SetTimeScale(1);
    }
}

TEST_F(PreyEffectsTest, TheDeathEffectDissolvesWaitsAndSinksAlongItsCurve) {
    auto prey = DeadPrey();
    prey->DeathVFXController()->sinkingDurationInSeconds = 2;
    prey->OnFinalRestingPlace();
    Frames(1);
    EXPECT_TRUE(Dissolving(prey));
    Frames(38);
    EXPECT_EQ(prey->Position(), Vector3(2, 0, 3));
    Frames(11); // one second into the sinking
    // The curve's value is scaled by a depth of 2.5. Halfway through the 2 s the linear curve
    // gives 0.5, hence -1.25, and at its end 1, hence -2.5. The tolerance allows for where the
    // frame falls.
    EXPECT_NEAR(prey->Position().y, -1.25f, 0.06f);
    Frames(20);
    EXPECT_FLOAT_EQ(prey->Position().y, -2.5f);
    EXPECT_FLOAT_EQ(prey->Position().x, 2);
    Frames(20);
    EXPECT_FLOAT_EQ(prey->Position().y, -2.5f);
}

TEST_F(PreyEffectsTest, ACurveThatNeverReachesOneHoldsThePreyUntilRelease) {
    auto prey = DeadPrey(Engine::AnimationCurve::Linear(0, 0, 1, 0.8f));
    prey->OnFinalRestingPlace();
    Frames(80);
    // The curve ends at 0.8, and 0.8 * 2.5 = 2.
    EXPECT_FLOAT_EQ(prey->Position().y, -2);
    prey->OnPoolRelease();
    // A new height after the release shows whether the effect still writes the position: if it
    // did, the prey would not stay at 5.
    prey->transform()->SetPosition({2, 5, 3});
    Frames(10);
    EXPECT_FLOAT_EQ(prey->Position().y, 5);
}

TEST_F(PreyEffectsTest, ReleasingThePreyDuringTheDelayMovesNothing) {
    auto prey = DeadPrey();
    prey->OnFinalRestingPlace();
    // Twenty frames fall within the delay, as the prey is still unmoved after 39 in the sinking
    // test. The 80 that follow would be enough for it to sink if the release had not cancelled the
    // effect.
    Frames(20);
    prey->OnPoolRelease();
    Frames(80);
    EXPECT_EQ(prey->Position(), Vector3(2, 0, 3));
}

TEST_F(PreyEffectsTest, ASplatIsRetaggedAndParkedWhenItsParticlesStop) {
    Ground();
    auto splatTemplate = Engine::SceneObject::Create("Splat");
    splatTemplate->SetTag("Untagged");
    auto& main = splatTemplate->AddComponent<Engine::ParticleSystem>()->main();
    main.duration = 1;
    main.loop = false;
    // A particle emitted at the end of the 1 s duration lives another 0.5 s, so the system stops
    // at about 1.5 s. The two checks, after 10 and 20 frames, lie on either side of that. Looping
    // must be off, or it would not stop by itself.
    main.startLifetime = 0.5f;
    main.stopAction = Engine::ParticleSystemStopAction::Callback;
    splatTemplate->AddComponent<Controllers::BloodSplatRecycler>();
    auto splat = pool->Rent(splatTemplate);
    ASSERT_TRUE(splat);
    EXPECT_EQ(splat->tag(), "SplatParticle");
    Frames(10);
    EXPECT_TRUE(splat->activeSelf());
    Frames(10);
    EXPECT_FALSE(splat->activeSelf());
}

} // namespace
} // namespace Tarsk::Minigame::Testing
