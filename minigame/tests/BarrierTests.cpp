/*
 * Checks a barrier from its model outwards: SetHp raises the model's events, the scene controller
 * answers them with animation triggers and sounds, and the gauge answers with text, bar width and
 * a played sequence. Both fixtures pair one component with a shared 1000-point model, and a test
 * has to call Setup before writes to the model reach that component. The model outlives the scene
 * object, so a test can destroy the object and go on writing. Time passes only where a test steps
 * the application.
 */
#include <array>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SequencePlayer.h"
#include "engine/animation/SequenceStep.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/scene/RectTransform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/TextLabel.h"
#include "game/audio/AudioEvent.h"
#include "minigame/flow/BarrierModel.h"
#include "minigame/flow/HuntRandom.h"
#include "minigame/prey/BarrierController.h"
#include "minigame/prey/BarrierInfoElement.h"
#include "minigame/tests/support/BarrierTriggers.h"
#include "mvvm/tests/AllocationCounter.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Model::BarrierModel;

TEST(BarrierModelTest, HitPointsBasisPointsAndEvents) {
    BarrierModel barrier(1000);
    EXPECT_EQ(barrier.Hp(), 1000);
    EXPECT_EQ(barrier.BarrierBasisPoint(), 10000);
    std::vector<std::string> events;
    barrier.update.Add([&](BarrierModel& m) { events.push_back("update " + std::to_string(int(m.Hp()))); });
    barrier.damaged.Add([&] { events.push_back("damaged"); });

    // Basis points round up: 999.42 of 1000 is 9994.2 and reads 9995. A barrier that has lost
    // anything but a sliver therefore shows less than 10000.
    barrier.SetHp(999.42f);
    EXPECT_EQ(barrier.BarrierBasisPoint(), 9995);
    // Writing the same value again raises update but not damaged.
    barrier.SetHp(barrier.Hp());
    EXPECT_EQ(events, (std::vector<std::string>{"update 999", "damaged", "update 999"}));

    events.clear();
    // Hit points stop at zero, so the listener sees 0 and not -50.
    barrier.SetHp(-50);
    EXPECT_EQ(barrier.Hp(), 0);
    EXPECT_TRUE(barrier.IsBroken());
    EXPECT_EQ(barrier.BarrierBasisPoint(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"update 0", "damaged"}));

    // The maximum has to be positive; zero is refused like a negative value.
    EXPECT_THROW(BarrierModel(0), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(BarrierModel(-5), Engine::ArgumentOutOfRangeException);
}

// Counts plays and ignores the source it is given, so no real sound is needed.
class CountingAudioEvent : public Architecture::SO::AudioEvent {
public:
    int plays = 0;
    void Play(const Engine::Ref<Engine::AudioSource>&) override { ++plays; }
    ENGINE_DERIVED_FIELDS(CountingAudioEvent, Architecture::SO::AudioEvent)
};

// Builds a barrier with four destruction levels, four ranged attack points and one swarm point.
// Setup is left to the tests, because how often it is called is part of what they check.
class BarrierControllerTest : public Engine::Testing::EngineTest {
protected:
    Engine::Ref<Engine::SceneObject> object;
    Engine::Ref<Controllers::BarrierController> barrier;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<CountingAudioEvent> hitSound, destroyedSound;
    std::shared_ptr<BarrierModel> model = std::make_shared<BarrierModel>(1000);

    void SetUp() override {
        EngineTest::SetUp();
        object = Engine::SceneObject::Create("Barrier");
        object->AddComponent<Engine::AudioSource>();
        animator = object->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(BarrierTriggerController());
        barrier = object->AddComponent<Controllers::BarrierController>();
        barrier->totalLevelsOfDestruction = 4;
        hitSound = Engine::Object::Create<CountingAudioEvent>();
        destroyedSound = Engine::Object::Create<CountingAudioEvent>();
        barrier->barrierHitEvent = hitSound;
        barrier->barrierDestroyedEvent = destroyedSound;
        auto ranged = Engine::SceneObject::Create("Ranged", object->transform());
        // The x position equals the index, so a destination's x tells which point was chosen.
        for (int i = 0; i < 4; ++i) {
            auto point = Engine::SceneObject::Create("r" + std::to_string(i), ranged->transform());
            point->transform()->SetPosition(Engine::Vector3(float(i), 0, 5));
        }
        // A grandchild is no attack point.
        Engine::SceneObject::Create("nested", ranged->transform()->GetChild(0));
        auto swarm = Engine::SceneObject::Create("Swarm", object->transform());
        Engine::SceneObject::Create("s0", swarm->transform())->transform()->SetPosition(Engine::Vector3(9, 1, 9));
        barrier->rangedAttackPointContainer = ranged->transform();
        barrier->swarmAttackPointContainer = swarm->transform();
    }

    // The tests count on a read also clearing what it returns: after the fall is read once, the
    // next read is empty although nothing reset the animator in between.
    std::vector<std::string> TriggersSet() { return BarrierTriggersSet(*animator); }
    static std::vector<std::string> Stage(int stage) { return BarrierStageTriggers(stage); }
};

TEST_F(BarrierControllerTest, DamageStagesLeadToOneFall) {
    barrier->Setup(model);
    EXPECT_TRUE(TriggersSet().empty());
    // The first setup sets no trigger, and a repeated one sets those of stage 0. Neither plays the
    // hit sound.
    barrier->Setup(model);
    EXPECT_EQ(TriggersSet(), Stage(0));
    EXPECT_EQ(hitSound->plays, 0);

    // The stage is the lost share times the four levels, rounded down. Blow 2 leaves 800 and gives
    // 0.8, stage 0; blow 3 leaves 700 and gives 1.2, stage 1; blow 5 leaves 500 and gives exactly
    // 2.
    const std::array<int, 9> stages = {0, 0, 1, 1, 2, 2, 2, 3, 3};
    for (std::size_t blow = 0; blow < stages.size(); ++blow) {
        model->SetHp(model->Hp() - 100);
        EXPECT_EQ(TriggersSet(), Stage(stages[blow])) << "blow " << blow + 1;
        EXPECT_FALSE(barrier->Destroyed());
    }
    // Set up twice, still one sound per blow.
    EXPECT_EQ(hitSound->plays, 9);

    // The tenth blow reaches zero. It sets the fall alone and plays the destroyed sound in place
    // of the hit sound, whose count stays at nine.
    model->SetHp(model->Hp() - 100);
    EXPECT_TRUE(barrier->Destroyed());
    EXPECT_EQ(TriggersSet(), (std::vector<std::string>{"Fall"}));
    EXPECT_EQ(destroyedSound->plays, 1);

    // The model is already at zero and the barrier destroyed, so a further blow must bring no
    // trigger and no sound.
    model->SetHp(model->Hp() - 100);
    EXPECT_TRUE(TriggersSet().empty());
    EXPECT_EQ(hitSound->plays, 9);
    EXPECT_EQ(destroyedSound->plays, 1);

    // Reset makes the barrier answer its model again: at 500 of 1000 the lost half times four
    // levels is stage 2, with a tenth hit sound.
    barrier->Reset();
    EXPECT_FALSE(barrier->Destroyed());
    model->SetHp(500);
    EXPECT_EQ(TriggersSet(), Stage(2));
    EXPECT_EQ(hitSound->plays, 10);
}

TEST_F(BarrierControllerTest, AttackPointsAreTheDirectChildrenChosenUniformly) {
    barrier->Setup(model);
    ASSERT_EQ(barrier->RangedAttackPoints().size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(barrier->RangedAttackPoints()[i]->sceneObject()->name(), "r" + std::to_string(i));

    Systems::HuntRandom random(1234);
    std::map<float, int> counts;
    std::vector<float> first;
    // Four equally likely points should get about 2500 draws each. The standard deviation is about
    // 43, so a band of 300 either way is wide, and the fixed seed makes the counts repeatable.
    for (int i = 0; i < 10000; ++i) {
        const float x = barrier->GetRangedAttackDestination(random).x;
        ++counts[x];
        if (i < 20) first.push_back(x);
    }
    ASSERT_EQ(counts.size(), 4u);
    for (const auto& [x, count] : counts) {
        EXPECT_GE(count, 2200) << "point at x " << x;
        EXPECT_LE(count, 2800) << "point at x " << x;
    }
    // The choice replays from the seed.
    random.Reseed(1234);
    EXPECT_EQ(random.Seed(), 1234);
    for (float x : first) EXPECT_EQ(barrier->GetRangedAttackDestination(random).x, x);

    // With a single swarm point, the result does not depend on the draw.
    EXPECT_EQ(barrier->GetSwarmAttackDestination(random), Engine::Vector3(9, 1, 9));
    // Without a container there is no point to choose from. Setup runs again after the change, and
    // the request for a destination is what throws.
    barrier->swarmAttackPointContainer = {};
    barrier->Setup(model);
    EXPECT_THROW(barrier->GetSwarmAttackDestination(random), Engine::ArgumentOutOfRangeException);
}

// The test still holds the model after the object is gone, so the write must not reach the
// destroyed controller.
TEST_F(BarrierControllerTest, ADestroyedBarrierNoLongerFollowsItsModel) {
    barrier->Setup(model);
    Engine::Object::DestroyImmediate(object);
    model->SetHp(100);
    EXPECT_EQ(hitSound->plays, 0);
}

// Under the sanitizers every small block comes from the heap and goes back to it, so their checks see
// each one: the counts below hold in the normal build only.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSmallBlocksRecycled = false;
#else
constexpr bool kSmallBlocksRecycled = true;
#endif

// Counts the starts the gauge's sequence gives it.
class CountingStep : public Engine::SequenceStep {
public:
    int plays = 0;
    // Short enough for the 0.1 s step of the first gauge test to finish the sequence before the
    // next blow.
    float Duration() const override { return 0.05f; }
    // The base class has to start the step as well, so the count is added to its work and does not
    // replace it.
    void Play() override {
        SequenceStep::Play();
        ++plays;
    }
    ENGINE_DERIVED_FIELDS(CountingStep, Engine::SequenceStep)
};

// Builds a gauge with its text and bar as children and a player on the same object, whose only
// step at first is the counting one.
class BarrierGaugeTest : public Engine::Testing::EngineTest {
protected:
    Engine::Ref<View::BarrierInfoElement> gauge;
    Engine::Ref<Engine::TextLabel> text;
    Engine::Ref<Engine::RectTransform> bar;
    Engine::Ref<CountingStep> step;
    std::shared_ptr<BarrierModel> model = std::make_shared<BarrierModel>(1000);

    void SetUp() override {
        EngineTest::SetUp();
        auto object = Engine::SceneObject::CreateUI("Gauge");
        auto player = object->AddComponent<Engine::SequencePlayer>();
        step = object->AddComponent<CountingStep>();
        player->steps = {step};
        gauge = object->AddComponent<View::BarrierInfoElement>();
        text = Engine::SceneObject::CreateUI("Text", object->transform())->AddComponent<Engine::TextLabel>();
        bar = Engine::SceneObject::CreateUI("Bar", object->transform())->rectTransform();
        gauge->hpText = text;
        gauge->hpBarRect = bar;
    }
};

TEST_F(BarrierGaugeTest, ShowsRoundedHitPointsAndTheBarAndPlaysOnDamage) {
    gauge->Setup(model);
    // A second setup must not subscribe twice, or the single blow below could count more than one
    // play.
    gauge->Setup(model);
    EXPECT_EQ(text->text(), "1000 / 1000");
    EXPECT_EQ(bar->anchorMax(), Engine::Vector2(1, 1));

    // The text rounds 999.5 up to 1000, yet the value did fall, so the sequence plays. The play is
    // checked after a step of the application.
    model->SetHp(999.5f);
    EXPECT_EQ(text->text(), "1000 / 1000");
    Engine::Application::Step(0.01f);
    EXPECT_EQ(step->plays, 1);
    Engine::Application::Step(0.1f);

    model->SetHp(0.4f);
    EXPECT_EQ(text->text(), "0 / 1000");
    EXPECT_EQ(bar->anchorMin(), Engine::Vector2(0, 0));
    // The bar uses the unrounded value: the text shows 0 while the bar still has 0.0004 of its
    // width. With both offsets at zero, the anchors alone set its size.
    EXPECT_FLOAT_EQ(bar->anchorMax().x, 0.4f / 1000);
    EXPECT_EQ(bar->anchorMax().y, 1);
    EXPECT_EQ(bar->offsetMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(bar->offsetMax(), Engine::Vector2(0, 0));
    Engine::Application::Step(0.01f);
    EXPECT_EQ(step->plays, 2);

    // A write that does not lower the hit points shows them without playing.
    model->SetHp(600);
    Engine::Application::Step(0.2f);
    EXPECT_EQ(text->text(), "600 / 1000");
    EXPECT_EQ(step->plays, 2);
}

// The gauge writes whole hit points itself; every value reads as the general formatter has it.
TEST_F(BarrierGaugeTest, TextIsTheFormattersForEveryKindOfHitPoints) {
    // The values cover halves, where rounding rules differ, and sizes where a float has few exact
    // digits left: 8388607.5 is the largest float with a fraction, and 99999944 and 99999952 are
    // neighbours.
    const struct {
        int maxHp;
        float hp;
    } cases[] = {
        {1000, 0},           {1000, 0.4f},         {1000, 0.5f},        {1000, 1.5f},   {1000, 2.5f},
        {1000, 999.49f},     {1000, 999.5f},       {1000, -3},          {1, 1e-30f},    {1000000000, 999999872},
        {1000000000, 1e9f},  {1000, 9999999},      {1000, 99999952.0f}, {1000, 99999944.0f}, {2147483647, 16777218},
        {1000, 8388607.5f},  {1000, 1e14f},        {1000, 999999986991104.0f}, {1000, 1e15f}, {1000, 3.4e38f},
        {1000, std::numeric_limits<float>::infinity()},
    };
    for (const auto& c : cases) {
        auto barrier = std::make_shared<BarrierModel>(c.maxHp);
        gauge->Setup(barrier);
        barrier->SetHp(c.hp);
        // The expected text is built from the model's own value, so an input the model limits,
        // such as -3, is compared as stored.
        EXPECT_EQ(text->text(), Engine::Format("{0:0} / {1:0}", barrier->Hp(), c.maxHp)) << c.hp << " of " << c.maxHp;
    }
}

// Blows on a warm gauge (the hunt window's punch of the scale, replayed per blow, and the text of a
// tall barrier's hit points) take nothing from the heap.
TEST_F(BarrierGaugeTest, WarmBlowsAllocateNothing) {
    auto pop = gauge->sceneObject()->AddComponent<Engine::PunchScaleStep>();
    pop->target = gauge->transform();
    pop->end = Engine::Vector3(0.15f, 0.15f, 0);
    pop->duration = 0.35f;
    pop->vibrato = 4;
    gauge->GetComponent<Engine::SequencePlayer>()->steps.push_back(pop);
    auto barrier = std::make_shared<BarrierModel>(1000000000);
    gauge->Setup(barrier);
    auto blows = [&](int count) {
        // Five frames last about 0.083 s, less than the punch's 0.35 s, so each blow after the
        // first restarts a sequence that is still running. Near 1e9 floats are 64 apart, so taking
        // off 100 lowers the value by 128: the first blow leaves 999999872.
        for (int i = 0; i < count; ++i) {
            barrier->SetHp(barrier->Hp() - 100);
            for (int f = 0; f < 5; ++f) Engine::Application::Step(1.0f / 60);
        }
    };
    // These blows let buffers and pools reach their working size. The counter has to be created
    // after them, or it would include that first growth.
    blows(3);
    ZEV::MVVM::Testing::AllocationCounter counter;
    blows(20);
    if (kSmallBlocksRecycled) {
        EXPECT_EQ(counter.Count(), 0u);
    }
    EXPECT_EQ(text->text(), Engine::Format("{0:0} / {1:0}", barrier->Hp(), 1000000000));
    // Three warm-up blows and twenty counted ones, each with one start of the sequence.
    EXPECT_EQ(step->plays, 23);
}

TEST_F(BarrierGaugeTest, ADestroyedGaugeStopsFollowing) {
    gauge->Setup(model);
    // The model keeps its listeners' source alive, so the write below shows that a destroyed gauge
    // is no longer called; its reference then reads as empty.
    Engine::Object::DestroyImmediate(gauge->sceneObject());
    model->SetHp(10);
    EXPECT_FALSE(gauge);
}

} // namespace
} // namespace Tarsk::Minigame::Testing
