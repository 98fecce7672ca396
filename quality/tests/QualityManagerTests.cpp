/*
 * Tests QualityManager: which handlers it holds, in which order it tells them about a level, and
 * when. A handler is reached in two ways. SetCurrentLevel tells the registered ones at once in
 * ascending order, while a handler that registers later with another initial level is queued and
 * told by a delayed pass in a following frame. The recorders write their names to a shared journal
 * and keep the levels they were given in told. The tests outside the fixture reset the engine
 * themselves, before and after.
 */
#include <gtest/gtest.h>

#include "engine/base/Exceptions.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/PipelineAsset.h"
#include "engine/scene/SceneManager.h"
#include "quality/ResolutionQuality.h"
#include "quality/UrpQuality.h"
#include "quality/tests/QualityTestSupport.h"

namespace qualitytest {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Strings = std::vector<std::string>;

TEST_F(QualityTest, HandlersAreToldInAscendingOrderAndEqualOrdersInRegistrationOrder) {
    // The registration order differs from the expected one: early comes last but has order -5. A,
    // B and C share the default order and must keep their sequence, so the sort has to be stable.
    MakeRecorder("late", 100);
    MakeRecorder("A");
    MakeRecorder("B");
    MakeRecorder("C");
    MakeRecorder("early", -5);

    QualityManager::SetCurrentLevel(QualityLevel::Medium);
    EXPECT_EQ(journal, (Strings{"early", "A", "B", "C", "late"}));
    EXPECT_EQ(QualityManager::CurrentLevel(), QualityLevel::Medium);

    journal.clear();
    QualityManager::SetCurrentLevel(QualityLevel::Medium); // the level it already has
    EXPECT_TRUE(journal.empty());
}

TEST_F(QualityTest, ARegistrationAgainIsHeldOnceAndMovesBehindItsEqualOrders) {
    auto a = MakeRecorder("A");
    MakeRecorder("B");
    // A is already registered through being enabled. Registering again moves it behind B instead
    // of adding a second entry.
    QualityManager::Register(Ref<IQualityLevelHandler>(a.get()));
    ASSERT_EQ(QualityManager::RegisteredHandlers().size(), 2u);
    QualityManager::SetCurrentLevel(QualityLevel::Low);
    EXPECT_EQ(journal, (Strings{"B", "A"}));

    // Registered twice while a level is set, so queued twice: the delayed pass still tells it once.
    auto c = MakeRecorder("C", 0, QualityLevel::Ultra);
    QualityManager::Register(Ref<IQualityLevelHandler>(c.get()));
    EXPECT_EQ(manager->delayedCount(), 1u);
    journal.clear();
    // Two frames, so that an entry left over from the second registration would show up as another
    // C.
    Frames(2);
    EXPECT_EQ(journal, (Strings{"C"}));
}

TEST_F(QualityTest, AHandlerThatLeavesIsToldNothing) {
    auto a = MakeRecorder("A");
    auto b = MakeRecorder("B");
    // Deactivating the object unregisters the handler at once; no frame is needed.
    b->sceneObject()->SetActive(false);
    EXPECT_EQ(QualityManager::RegisteredHandlers(), (std::vector<Ref<IQualityLevelHandler>>{Ref<IQualityLevelHandler>(a.get())}));
    QualityManager::SetCurrentLevel(QualityLevel::Ultra);
    EXPECT_EQ(journal, (Strings{"A"}));
}

// Runs without the fixture, which would supply a manager. The static calls have to cope with none
// being there, and a level set in that state is not remembered.
TEST(QualityManagerAbsent, RegisteringUnregisteringAndSettingDoNothing) {
    Engine::Application::ResetForTests();
    journal.clear();
    auto handler = MakeRecorder("A", 0, QualityLevel::Low);
    QualityManager::Unregister(Ref<IQualityLevelHandler>(handler.get()));
    QualityManager::SetCurrentLevel(QualityLevel::Medium);
    EXPECT_EQ(QualityManager::CurrentLevel(), QualityLevel::Undefined);
    EXPECT_TRUE(QualityManager::RegisteredHandlers().empty());
    EXPECT_FALSE(QualityManager::Instance());
    // A frame is run because a handler that had been queued would be told in it.
    Engine::Application::Step(0.1f);
    EXPECT_TRUE(handler->told.empty());
    Engine::Application::ResetForTests();
}

TEST(QualityManagerScene, AHandlerEnabledBeforeTheManagerOfItsSceneIsRegistered) {
    Engine::Application::ResetForTests();
    Engine::SceneManager::AddBuildScene("Menu", [] {
        // The handler's object is created ahead of the manager's, so at its registration it cannot
        // count on the manager having recorded itself. The manager has to be found in the scene.
        SceneObject::Create("Handler")->AddComponent<UrpQuality>();
        SceneObject::Create("Quality")->AddComponent<QualityManager>();
    });
    Engine::SceneManager::LoadScene("Menu");
    const auto manager = QualityManager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->sceneObject()->name(), "Quality");
    EXPECT_EQ(QualityManager::RegisteredHandlers().size(), 1u);
    Engine::Application::Step(0.1f);
    EXPECT_TRUE(manager.alive()); // it recorded itself, not a second manager
    Engine::Application::ResetForTests();
}

TEST_F(QualityTest, ASecondManagerRemovesItselfAndTheFirstStaysInCharge) {
    auto second = SceneObject::Create("Second")->AddComponent<QualityManager>();
    // The second manager is checked after a frame, which gives its removal time to take effect.
    Frames(1);
    EXPECT_FALSE(second.alive());
    EXPECT_EQ(QualityManager::Instance(), manager);

    // A destroyed manager counts as absent: the next one found in the scenes takes over.
    Engine::Object::DestroyImmediate(manager->sceneObject());
    EXPECT_FALSE(QualityManager::Instance());
    auto third = SceneObject::Create("Third")->AddComponent<QualityManager>();
    EXPECT_EQ(QualityManager::Instance(), third);
}

TEST_F(QualityTest, ALevelSetBeforeAnyHandlerLeavesLaterMatchingHandlersAlone) {
    QualityManager::SetCurrentLevel(QualityLevel::Low);
    auto matching = MakeRecorder("matching", 0, QualityLevel::Low);
    auto undefined = MakeRecorder("undefined", 0, QualityLevel::Undefined);
    // Only one of the two is queued. The matching handler already reads Low, the level in force,
    // while Undefined differs from it and so has to be brought in line.
    EXPECT_EQ(manager->delayedCount(), 1u);
    Frames(2);
    EXPECT_TRUE(matching->told.empty());
    EXPECT_EQ(undefined->told, (std::vector<QualityLevel>{QualityLevel::Low}));
}

// A scene loaded after the level was set, whose pipeline handler uses its ultra asset.
class LaterSceneTest : public QualityTest {
protected:
    void SetUp() override {
        QualityTest::SetUp();
        ultra = Engine::Object::Create<Engine::ForwardPipelineAsset>();
        medium = Engine::Object::Create<Engine::ForwardPipelineAsset>();
        low = Engine::Object::Create<Engine::ForwardPipelineAsset>();
        // The ultra asset and the level Medium are both set before the scene loads, so its handler
        // reads Ultra on registering and differs from the current level.
        Engine::QualitySettings::SetRenderPipeline(ultra);
        QualityManager::SetCurrentLevel(QualityLevel::Medium);
        // The builder captures the fixture and stores the handler in it for the tests, so it must
        // not run after the test has ended.
        Engine::SceneManager::AddBuildScene("Level", [this] {
            handler = SceneObject::Create("Pipeline")->AddComponent<UrpQuality>();
            handler->ultra = ultra;
            handler->medium = medium;
            handler->low = low;
        });
    }
    Ref<Engine::PipelineAsset> ultra, medium, low;
    Ref<UrpQuality> handler;
};

TEST_F(LaterSceneTest, ItsHandlerIsQueuedAndSwitchedInTheNextFrameNotBefore) {
    Engine::SceneManager::LoadScene("Level", Engine::LoadSceneMode::Additive);
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->GetInitialQualityLevel(), QualityLevel::Ultra);
    EXPECT_EQ(manager->delayedCount(), 1u);
    // Loading the scene has only queued the handler; the ultra asset stays in use until the
    // delayed pass.
    EXPECT_EQ(Engine::QualitySettings::renderPipeline(), ultra);
    Frames(1);
    EXPECT_EQ(Engine::QualitySettings::renderPipeline(), medium);
    EXPECT_EQ(manager->delayedCount(), 0u);
}

TEST_F(LaterSceneTest, AHandlerDisabledOrDestroyedBeforeThatFrameIsNotSwitched) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "disabled");
        // The second round has to start from the ultra asset again, or its handler would not need
        // switching.
        Engine::QualitySettings::SetRenderPipeline(ultra);
        // Loads the scene once more and points handler at the new component. The one disabled in
        // the first round stays in place and must remain unswitched as well.
        Engine::SceneManager::LoadScene("Level", Engine::LoadSceneMode::Additive);
        ASSERT_TRUE(handler);
        if (destroy)
            Engine::Object::DestroyImmediate(handler->sceneObject());
        else
            handler->SetEnabled(false);
        Frames(2);
        EXPECT_EQ(Engine::QualitySettings::renderPipeline(), ultra);
    }
}

// Enables its target in its first Update, which runs before the manager's in the same frame.
class Enabler : public Engine::Behaviour {
public:
    Ref<SceneObject> target;
    ENGINE_DERIVED_FIELDS(Enabler, Engine::Behaviour)

protected:
    void Update() override {
        if (target) target->SetActive(true);
        // Cleared after use, so later frames leave the object alone.
        target = nullptr;
    }
};

TEST(QualityManagerFrames, AHandlerRegisteredInAFrameIsSwitchedInTheNextOne) {
    Engine::Application::ResetForTests();
    journal.clear();
    auto enabler = SceneObject::Create("Enabler")->AddComponent<Enabler>(); // updates before the manager
    auto manager = SceneObject::Create("Quality")->AddComponent<QualityManager>();
    QualityManager::SetCurrentLevel(QualityLevel::Low);
    // The last argument leaves the recorder's object inactive, so it is not registered until the
    // enabler turns it on.
    auto late = MakeRecorder("late", 0, QualityLevel::Ultra, false);
    enabler->target = late->sceneObject();

    Engine::Application::Step(0.1f);
    // The recorder joined before the manager's update in this frame, and is still waiting after
    // it. A queued handler is told in the frame after the one it registered in.
    EXPECT_EQ(manager->delayedCount(), 1u);
    EXPECT_TRUE(late->told.empty());
    Engine::Application::Step(0.1f);
    EXPECT_EQ(late->told, (std::vector<QualityLevel>{QualityLevel::Low}));
    Engine::Application::ResetForTests();
}

TEST_F(QualityTest, HandlersRegisteringDuringAPassWaitForTheNextOne) {
    auto joiner = MakeRecorder("joiner", -1, QualityLevel::Ultra, false);
    auto second = MakeRecorder("second", -1, QualityLevel::Ultra, false);
    auto first = MakeRecorder("first");
    // Registers joiner in the middle of the pass. Its order of -1 belongs ahead of first, so the
    // list changes in a part the pass has already gone by; this must neither disturb the pass nor
    // get joiner told in it.
    first->whenTold = [joiner] { joiner->sceneObject()->SetActive(true); };

    QualityManager::SetCurrentLevel(QualityLevel::Medium);
    EXPECT_EQ(journal, (Strings{"first"}));

    // The delayed pass: joiner is told, and what it enables now waits for a later frame.
    joiner->whenTold = [second] { second->sceneObject()->SetActive(true); };
    journal.clear();
    Frames(1);
    EXPECT_EQ(journal, (Strings{"joiner"}));
    // Now second is told. Joiner is not told again, as its entry left the queue in the frame
    // before.
    Frames(1);
    EXPECT_EQ(journal, (Strings{"joiner", "second"}));
}

TEST_F(QualityTest, TheDelayedPassTellsInAscendingOrderKeepingRegistrationOrder) {
    QualityManager::SetCurrentLevel(QualityLevel::Ultra);
    // All four read Low while the level is Ultra, so all are queued. Late enters the queue first
    // and has to come out last, which means that the delayed pass sorts as well.
    MakeRecorder("late", 100, QualityLevel::Low);
    MakeRecorder("A", 0, QualityLevel::Low);
    MakeRecorder("B", 0, QualityLevel::Low);
    MakeRecorder("C", 0, QualityLevel::Low);
    Frames(1);
    EXPECT_EQ(journal, (Strings{"A", "B", "C", "late"}));
}

TEST_F(QualityTest, AFailingHandlerDoesNotStopTheOthersAndTheSetterRethrows) {
    auto pipeline = Engine::Object::Create<Engine::ForwardPipelineAsset>();
    Engine::GraphicsSettings::SetDefaultRenderPipeline(pipeline);
    MakeRecorder("before", 0);
    auto resolution = SceneObject::Create("Resolution")->AddComponent<ResolutionQuality>();
    MakeRecorder("after", 200);
    QualityManager::SetCurrentLevel(QualityLevel::Low);
    EXPECT_FLOAT_EQ(pipeline->renderScale(), 0.5f);
    journal.clear();

    // ResolutionQuality throws on Undefined. The pass still reaches both recorders, logs the
    // failure and only then lets the exception out to the caller.
    EXPECT_THROW(QualityManager::SetCurrentLevel(QualityLevel::Undefined), Engine::InvalidOperationException);
    EXPECT_EQ(journal, (Strings{"before", "after"}));
    // The new level is kept despite the failure, while the pipeline and the handler stay at the
    // 0.5 of Low.
    EXPECT_EQ(QualityManager::CurrentLevel(), QualityLevel::Undefined);
    EXPECT_FLOAT_EQ(pipeline->renderScale(), 0.5f);
    EXPECT_FLOAT_EQ(resolution->scale, 0.5f);
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // With a start position of 0, rfind can match only at the beginning, so this checks the prefix
    // and leaves the exception's own text open.
    EXPECT_EQ(errors[0].rfind("QualityManager: ResolutionQuality failed on Undefined: ", 0), 0u) << errors[0];
}

TEST_F(QualityTest, TheResetForgetsTheManager) {
    EXPECT_EQ(QualityManager::Instance(), manager);
    Engine::Application::ResetForTests();
    // The manager is held in static state, so without the reset the next test would meet this
    // one's manager and level.
    EXPECT_FALSE(QualityManager::Instance());
    EXPECT_EQ(QualityManager::CurrentLevel(), QualityLevel::Undefined);
}

} // namespace
} // namespace qualitytest
