// Level-ups and rewards queued as asynchronous messages and shown one at a time.
#include <gtest/gtest.h>

#include "engine/tasks/TaskCompletionSource.h"
#include "game/rewards/RewardModel.h"
#include "metagame/simulators/ShowLevelUpServerSimulator.h"
#include "metagame/systems/AsynchronousMessageSystem.h"
#include "metagame/systems/LevelUpSignal.h"
#include "metagame/systems/LevelUpSystem.h"
#include "metagame/systems/MetagameRewardSystem.h"
#include "metagame/systems/RewardAsynchronousMessage.h"
#include "metagame/tests/support/MetagameSystemsTest.h"
#include "metagame/screens/levelup/LevelUpView.h"

namespace {

using namespace Tarsk;
using namespace Tarsk::Systems;
using Tarsk::System::AsynchronousMessageSystem;
using Tarsk::ViewModels::LevelUpViewModel;
using Tarsk::ViewModels::WindowLayer;

// Records the rewards shown; each show waits until the test ends it.
class RecordingRewardSystem : public MetagameRewardSystem {
public:
    // Holds the ids in call order, so a test can check both which rewards were shown and in what
    // sequence.
    std::vector<std::int64_t> shown;
    // Grows in step with shown, one source per call. A test ends the latest show with
    // shows.back().SetResult().
    std::vector<Engine::TaskCompletionSource<>> shows;

    Engine::Task<> ShowAndClaim(std::int64_t id) override {
        shown.push_back(id);
        shows.emplace_back();
        // The task belongs to the stored source, so the caller stays suspended until the test
        // completes that same element.
        return shows.back().Task();
    }
    using MetagameRewardSystem::ShowAndClaim;
};

// A message of a type the queue does not know.
class UnknownMessage : public Model::IAsynchronousMessageModel {
public:
    Model::AsynchronousMessageType Type() const override {
        // The cast gives the enum a value of 7, which the test for unknown types later expects to
        // find in the error text.
        return static_cast<Model::AsynchronousMessageType>(7);
    }
};

::LevelUpInfo LevelUp(int level, std::int64_t rewardId = 0) {
    ::LevelUpInfo info;
    info.set_level(level);
    // Zero stands for no reward. The check matters because mutable_reward() alone would already
    // mark the field as present, even with nothing set in it.
    if (rewardId != 0) {
        info.mutable_reward()->set_id(rewardId);
        auto* currency = info.mutable_reward()->add_currencies();
        currency->set_currency(::SC);
        currency->set_amount(5);
    }
    return info;
}

// Wires a real level-up system and a real message system to a reward system that only records.
// Notices or the simulator raise level-ups, which wait in the queue until a test calls
// ProcessQueue().
class MessageQueueTest : public Tarsk::Testing::MetagameSystemsTest {
protected:
    void SetUp() override {
        MetagameSystemsTest::SetUp();
        levelUpSimulator = Simulator<Tarsk::Code::Simulator::ShowLevelUpServerSimulator>("LevelUp");
        // Assigned before Start(). The windows and connection used inside are reached through
        // this, so they are read when the hook runs and not when it is assigned.
        addSystems = [this](Tarsk::Testing::TestContext& c) {
            // Attached before the level-up system's set-up replaces the signal.
            c.Signals().Get<LevelUpSignal>()->AddListener([this](const ::LevelUpInfo&) { ++earlyHeard; });
            // The level-up system gets the same object that is registered here, so a reward it
            // registers can be found through the fixture's own pointer.
            c.Add<IRewardSystem>(rewards);
            levelUps = std::make_shared<LevelUpSystem>(windows, connection, rewards);
            c.Add<LevelUpSystem>(levelUps);
            c.Add<AsynchronousMessageSystem>(messages);
        };
        Start();
        SignIn();
        // Attached after Start(), so this listener hears the level-ups, while the one added in the
        // hook is expected to stay silent.
        context->Signals().Get<LevelUpSignal>()->AddListener(
            [this](const ::LevelUpInfo& info) { dispatched.push_back(info.level()); });
        // A plain window lies beneath the level-ups, so that going back from one has a previous
        // window to return to.
        Add<Tarsk::Testing::BareWindow>(Model("main"));
    }

    // This is a history: a model stays in the list after its window closes. After 5 is closed and
    // 6 opens, the result is 5, 6.
    std::vector<int> ShownLevels() const {
        std::vector<int> levels;
        for (const auto& model : OpenedModels<LevelUpViewModel>())
            levels.push_back(model->Info().level());
        return levels;
    }
    // Looks at the windows present now, unlike ShownLevels(), which also counts the closed ones.
    bool LevelUpOpen() const { return !Windows<Views::LevelUpView>().empty(); }
    // Returns void because a fatal assertion needs it. Such a failure leaves only this helper, and
    // the calling test goes on.
    void CloseTop() {
        Engine::Task<> back = windows->BackToPreviousWindow(WindowLayer::Default);
        ASSERT_TRUE(Engine::Testing::StepUntil([&] { return back.IsCompleted(); }));
        // The extra frames give whatever was waiting for the window to close a chance to run.
        Frame(3);
    }

    std::shared_ptr<RecordingRewardSystem> rewards = std::make_shared<RecordingRewardSystem>();
    // Created in the addSystems hook, since its constructor takes the window and connection
    // systems.
    std::shared_ptr<LevelUpSystem> levelUps;
    std::shared_ptr<AsynchronousMessageSystem> messages = std::make_shared<AsynchronousMessageSystem>();
    Engine::Ref<Tarsk::Code::Simulator::ShowLevelUpServerSimulator> levelUpSimulator;
    std::vector<int> dispatched;
    int earlyHeard = 0;
};

TEST_F(MessageQueueTest, LevelUpsOfOneFrameAreShownOneAfterTheOtherWithTheirRewards) {
    // Both notices are pushed before the single Frame(), so they arrive together and the queue has
    // to separate them.
    client->PushNotice(LevelUp(5, 501));
    client->PushNotice(LevelUp(6, 601));
    Frame();
    EXPECT_EQ(dispatched, (std::vector<int>{5, 6}));
    // Hearing a level-up only queues it. No window opens until ProcessQueue() is called.
    EXPECT_EQ(messages->QueuedCount(), 2u);
    EXPECT_EQ(earlyHeard, 0);

    // This one task covers the whole queue: it is still pending when level 6 opens and completes
    // only after that window is closed.
    Engine::Task<> processing = messages->ProcessQueue();
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return ShownLevels().size() == 1; }));
    EXPECT_EQ(ShownLevels(), std::vector<int>{5});
    ASSERT_TRUE(rewards->GetReward(501));
    EXPECT_EQ(rewards->GetReward(501)->Status(), RewardStatus::Granted);
    EXPECT_FALSE(rewards->GetReward(601)) << "registered only when its own window opens";
    // Frames pass with the first window left open, which would give a second one time to appear.
    Frame(5);
    EXPECT_EQ(Windows<Views::LevelUpView>().size(), 1u) << "never two at once";

    CloseTop();
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return ShownLevels().size() == 2; }));
    EXPECT_EQ(ShownLevels(), (std::vector<int>{5, 6}));
    EXPECT_TRUE(rewards->GetReward(601));
    EXPECT_FALSE(processing.IsCompleted());
    CloseTop();
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return processing.IsCompleted(); }));
    EXPECT_TRUE(processing.IsCompletedSuccessfully());
    EXPECT_FALSE(messages->IsProcessingMessage());
}

TEST_F(MessageQueueTest, ASecondCallWhileShowingEndsAtOnceAndTheFirstShowsWhatCameMeanwhile) {
    Engine::Task<> idle = messages->ProcessQueue();
    EXPECT_TRUE(idle.IsCompletedSuccessfully()) << "nothing queued";

    // This level-up carries no reward, so anything recorded in rewards->shown must come from
    // message 77.
    Notice(LevelUp(4));
    Engine::Task<> first = messages->ProcessQueue();
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return LevelUpOpen(); }));
    messages->Enqueue(std::make_shared<Model::RewardAsynchronousMessage>(std::make_shared<RewardModel>(
        77, RewardStatus::Granted, IRewardModel::Items_t{}, 0, Content::Model::Enums::RewardSource::OTHER)));
    // Message 77 is waiting at this point, yet the second call neither shows it nor waits for it.
    // It is left to the first call, which is still running.
    Engine::Task<> second = messages->ProcessQueue();
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_TRUE(rewards->shown.empty());

    CloseTop();
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return !rewards->shown.empty(); }));
    EXPECT_EQ(rewards->shown, std::vector<std::int64_t>{77});
    // The first call now waits on the recorded show, which stays pending until the test sets its
    // result.
    EXPECT_FALSE(first.IsCompleted());
    rewards->shows.back().SetResult();
    Frame();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
}

TEST_F(MessageQueueTest, AFailedShowEndsThatCallAndTheNextCallGoesOn) {
    // The failure stays in force for this asset until it is cleared with nullptr further down.
    Engine::Assets::SetFailure("ui/levelup",
                               std::make_exception_ptr(Engine::InvalidOperationException("no window")));
    // Two messages are needed: level 8 meets the failure, and level 9 proves that the rest of the
    // queue survives it.
    Notice(LevelUp(8));
    Notice(LevelUp(9));
    Engine::Task<> failing = messages->ProcessQueue();
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return failing.IsCompleted(); }));
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), Engine::InvalidOperationException);
    // The busy state has to end on failure too. Otherwise the next call would return at once, as a
    // second call does during a show, and level 9 would stay queued.
    EXPECT_FALSE(messages->IsProcessingMessage());
    EXPECT_EQ(messages->QueuedCount(), 1u) << "the failing message is dropped";

    Engine::Assets::SetFailure("ui/levelup", nullptr);
    Engine::Task<> next = messages->ProcessQueue();
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return LevelUpOpen(); }));
    EXPECT_EQ(ShownLevels(), std::vector<int>{9});
    CloseTop();
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return next.IsCompleted(); }));
    EXPECT_TRUE(next.IsCompletedSuccessfully());
}

TEST_F(MessageQueueTest, ASimulatedLevelUpIsQueuedLikeABackendNotice) {
    // No frame is run before the checks, so the simulator's level-up is dispatched and queued
    // within this call.
    levelUpSimulator->SendLevelUp();
    EXPECT_EQ(dispatched, std::vector<int>{3});
    EXPECT_EQ(messages->QueuedCount(), 1u);
    EXPECT_EQ(earlyHeard, 0);
    Engine::Task<> processing = messages->ProcessQueue();
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return LevelUpOpen(); }));
    EXPECT_EQ(ShownLevels(), std::vector<int>{3});
    CloseTop();
}

TEST_F(MessageQueueTest, RewardMessagesShowTheirRewardAndUnknownTypesFail) {
    auto reward = std::make_shared<RewardModel>(42, RewardStatus::Granted, IRewardModel::Items_t{}, 0,
                                                Content::Model::Enums::RewardSource::OTHER);
    // ShowMessage() is called directly, so the queue plays no part. The id is recorded before any
    // frame runs.
    Engine::Task<> showing =
        messages->ShowMessage(std::make_shared<Model::RewardAsynchronousMessage>(reward));
    EXPECT_EQ(rewards->shown, std::vector<std::int64_t>{42});
    rewards->shows.back().SetResult();
    EXPECT_TRUE(showing.IsCompletedSuccessfully());

    Engine::Task<> unknown = messages->ShowMessage(std::make_shared<UnknownMessage>());
    // The error arrives through the task, not as an exception from ShowMessage() itself.
    ASSERT_TRUE(unknown.IsFaulted());
    try {
        unknown.Result();
        // Reached only if Result() returns without throwing, which must count as a failure.
        FAIL();
    } catch (const Engine::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Unknown async message type: 7");
    }
}

TEST_F(MessageQueueTest, ALevelUpWithoutRewardRegistersNothing) {
    Engine::Task<> showing = levelUps->ShowLevelUp(LevelUp(12));
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return LevelUpOpen(); }));
    // An unset reward reads as id 0 in protobuf, so a reward registered by mistake would be found
    // under 0.
    EXPECT_FALSE(rewards->GetReward(0));
    CloseTop();
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return showing.IsCompleted(); }));
    EXPECT_TRUE(showing.IsCompletedSuccessfully());
}

} // namespace
