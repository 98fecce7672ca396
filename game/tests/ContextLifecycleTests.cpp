/*
 * Checks how a Context drives its members through init, resume, update, pause and stop, and which
 * states remain when a step fails. Members are visited in the order they were added, and an error
 * ends the pass: earlier members keep their new state and later ones are left as they were. The
 * context takes its final state only after all members got through. Changing the member list
 * during a pass is an error as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/testing/EngineTest.h"
#include "engine/tests/ExceptionMessage.h"
#include "game/tests/ContextFixtures.h"

using namespace Tarsk;
using namespace Tarsk::Testing;
using Engine::Testing::MessageOf;
using SystemState = Systems::System::SystemState;

namespace {

const std::string kModified = "Collection was modified; enumeration operation may not execute.";

class ContextLifecycleTest : public Engine::Testing::EngineTest {
protected:
    // All members share the key IService. Each stays a member, although a look-up by that key
    // finds just the latest.
    std::shared_ptr<ScriptedSystem> Member(const std::string& name) {
        auto member = std::make_shared<ScriptedSystem>(name, trace);
        context->Add<IService>(member);
        return member;
    }
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    std::shared_ptr<TestContext> context = std::make_shared<TestContext>();
};

TEST_F(ContextLifecycleTest, InitAwaitsEachMemberBeforeTheNextStarts) {
    auto first = Member("first");
    first->initFrames = 3;
    auto second = Member("second");
    context->Create(nullptr);
    Engine::Task<> init = context->Init();

    // With initFrames at 3, the trace holds only first.Init at the start and after one frame; the
    // state check follows after two.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(*trace, (Trace{"first.Init"}));
        Frames(1);
    }
    EXPECT_EQ(context->State(), SystemState::Created);
    // The third frame finishes first, and second, which waits for no frame, runs its whole init
    // within that same frame.
    Frames(1);
    EXPECT_EQ(*trace, (Trace{"first.Init", "first.Initialized", "second.Init", "second.Initialized"}));
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_EQ(first->State(), SystemState::Initialized);
    EXPECT_EQ(second->State(), SystemState::Initialized);
    EXPECT_EQ(context->State(), SystemState::Initialized);
}

TEST_F(ContextLifecycleTest, AFailingInitLeavesLaterMembersAndTheContextCreated) {
    auto first = Member("first");
    auto failing = Member("failing");
    failing->failInit = true;
    failing->initFrames = 1;
    auto last = Member("last");
    context->Create(nullptr);
    Engine::Task<> init = context->Init();
    Frames(1);

    ASSERT_TRUE(init.IsFaulted());
    EXPECT_EQ(MessageOf<Engine::InvalidOperationException>([&] { init.Result(); }), "failing failed to init");
    EXPECT_EQ(*trace, (Trace{"first.Init", "first.Initialized", "failing.Init"}));
    EXPECT_EQ(first->State(), SystemState::Initialized);
    EXPECT_EQ(failing->State(), SystemState::Created);
    EXPECT_EQ(last->State(), SystemState::Created);
    EXPECT_EQ(context->State(), SystemState::Created);
}

TEST_F(ContextLifecycleTest, StopRunsInOrderOfAdditionAndAFailingMemberLeavesTheContextStopping) {
    auto first = Member("first");
    auto second = Member("second");
    auto third = Member("third");
    context->Create(nullptr);
    // Result can be read at once because no member waits for a frame.
    context->Init().Result();
    trace->clear();
    context->Stop().Result();
    EXPECT_EQ(*trace, (Trace{"first.Stop", "second.Stop", "third.Stop"}));
    EXPECT_EQ(context->State(), SystemState::Stopped);

    trace->clear();
    second->failStop = true;
    // Stop visits the members again although they are already Stopped. second throws, so third is
    // not reached this time and the context stays at Stopping.
    Engine::Task<> stop = context->Stop();
    ASSERT_TRUE(stop.IsFaulted());
    EXPECT_EQ(*trace, (Trace{"first.Stop", "second.Stop"}));
    EXPECT_EQ(context->State(), SystemState::Stopping);
    EXPECT_EQ(first->State(), SystemState::Stopped);
    EXPECT_EQ(second->State(), SystemState::Stopping);
}

TEST_F(ContextLifecycleTest, OnUpdateReachesOnlyResumedMembersAndNoneAfterPause) {
    auto first = Member("first");
    auto second = Member("second");
    context->Create(nullptr);
    context->Init().Result();
    context->OnUpdate();
    EXPECT_EQ(first->updates + second->updates, 0) << "initialised, never resumed";

    context->Resume();
    // Pausing one member directly takes it out of the updates while the context goes on updating
    // the others.
    second->Pause();
    context->OnUpdate();
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(second->updates, 0);

    context->Pause();
    context->OnUpdate();
    // Called directly, past the context: the member's own state also refuses the update.
    first->OnUpdate();
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(context->State(), SystemState::Paused);

    // Resumes second too, which had been paused on its own; its first update comes now, so the
    // counts are 2 and 1.
    context->Resume();
    context->OnUpdate();
    EXPECT_EQ(first->updates, 2);
    EXPECT_EQ(second->updates, 1);
}

TEST_F(ContextLifecycleTest, AMemberThrowingInResumeEndsThePassAndLeavesTheContextsState) {
    auto first = Member("first");
    auto failing = Member("failing");
    failing->failResume = true;
    auto last = Member("last");
    context->Create(nullptr);
    context->Init().Result();
    trace->clear();

    // Resume is not a task, so the exception reaches the caller directly.
    EXPECT_THROW(context->Resume(), Engine::InvalidOperationException);
    EXPECT_EQ(*trace, (Trace{"first.Resume", "failing.Resume"}));
    EXPECT_EQ(first->State(), SystemState::Resumed);
    EXPECT_EQ(failing->State(), SystemState::Initialized);
    EXPECT_EQ(last->State(), SystemState::Initialized);
    EXPECT_EQ(context->State(), SystemState::Initialized);
}

TEST_F(ContextLifecycleTest, AMemberAddedDuringAPassEndsItWithTheCollectionError) {
    auto adder = Member("adder");
    auto last = Member("last");
    context->Create(nullptr);
    // Runs in both Init and Resume, so each of these passes changes the member list while it is
    // being walked.
    adder->during = [&] { context->Add<IOtherService>(std::make_shared<ScriptedSystem>("late", trace)); };

    Engine::Task<> init = context->Init();
    ASSERT_TRUE(init.IsFaulted());
    EXPECT_EQ(MessageOf<Engine::InvalidOperationException>([&] { init.Result(); }), kModified);
    EXPECT_EQ(last->State(), SystemState::Created);

    trace->clear();
    EXPECT_EQ(MessageOf<Engine::InvalidOperationException>([&] { context->Resume(); }), kModified);
    // adder's own resume is still entered; the error ends the pass before last is reached.
    EXPECT_EQ(*trace, (Trace{"adder.Resume"}));
    EXPECT_NE(context->State(), SystemState::Resumed);
}

TEST_F(ContextLifecycleTest, AMemberRemovingItselfDuringAPassLivesUntilThePassEnds) {
    std::weak_ptr<ScriptedSystem> weak;
    {
        auto self = Member("self"); // the context is its only owner
        weak = self;
        // Captures the weak pointer and not self; a system holding a shared pointer to itself
        // would not be released.
        self->during = [&] {
            context->Remove(typeid(IService));
            EXPECT_FALSE(weak.expired()) << "destroyed inside its own call";
        };
    }
    // No Init here: Resume also reaches a member that is only Created.
    context->Create(nullptr);
    EXPECT_EQ(MessageOf<Engine::InvalidOperationException>([&] { context->Resume(); }), kModified);
    EXPECT_TRUE(weak.expired()) << "released once the pass ended";
    EXPECT_EQ(*trace, (Trace{"self.Resume"}));
}

TEST_F(ContextLifecycleTest, TheContextIsKeptWhileItsInitRuns) {
    auto member = Member("member");
    member->initFrames = 1;
    std::weak_ptr<TestContext> alive = context;
    context->Create(nullptr);
    Engine::Task<> init = context->Init();
    // Drops the test's own reference. The running init keeps the context alive and lets go when it
    // completes, even though the task object still exists.
    context.reset();
    ASSERT_FALSE(alive.expired());
    Frames(1);
    EXPECT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_TRUE(alive.expired());
}

} // namespace
