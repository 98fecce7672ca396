#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/TaskCompletionSource.h"
#include "game/content/BuffContentModel.h"
#include "game/content/ContentSystem.h"
#include "game/player/BuffModel.h"
#include "game/rewards/IRewardSystem.h"
#include "game/rewards/RewardModel.h"
#include "minigame/flow/MinigameSummaryViewModel.h"
#include "ui/connector/NameSpriteSource.h"
#include "minigame/tests/support/HuntFixture.h"
#include "minigame/tests/support/ViewFixture.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Model::PreyScoreModel;
using ViewModels::MinigameSummaryViewModel;

// Knows every prey id the tests use.
class FixtureContent : public Systems::ContentSystem {
public:
    Shared<Content::Model::Animals::PreyContentModel> GetPreyContentModel(const std::string& id) const override {
        auto prey = std::make_shared<Content::Model::Animals::PreyContentModel>();
        prey->id = id;
        prey->titleId = id + ".title";
        return prey;
    }
};

class RecordingRewards : public Systems::System, public virtual IRewardSystem {
public:
    std::vector<std::string> calls;
    Engine::TaskCompletionSource<> claim;
    std::vector<std::shared_ptr<IRewardModel>> InitialRewards() const override { return {}; }
    void RegisterReward(std::shared_ptr<IRewardModel> reward) override { calls.push_back("register " + std::to_string(reward->Id())); }
    std::shared_ptr<IRewardModel> GetReward(std::int64_t) const override { return nullptr; }
    Engine::Task<> Claim(std::int64_t id) override {
        calls.push_back("claim " + std::to_string(id));
        return claim.Task();
    }
    Engine::Task<> ShowAndClaim(std::int64_t) override { return {}; }
    Engine::Task<> Claim(std::vector<std::int64_t>) override { return {}; }
    Engine::Task<> ShowAndClaim(std::vector<std::int64_t>) override { return {}; }
};

class TestSummary : public MinigameSummaryViewModel {
public:
    using MinigameSummaryViewModel::MinigameSummaryViewModel;
    std::vector<std::string>* log = nullptr;

protected:
    Engine::Task<> EndMinigame() override {
        if (log) log->push_back("EndMinigame");
        return {};
    }
};

class SummaryTest : public HuntTest {
protected:
    std::shared_ptr<FixedLockit> lockit = std::make_shared<FixedLockit>();
    std::shared_ptr<RecordingPlayerSystem> players = std::make_shared<RecordingPlayerSystem>();
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<RecordingFacade> facade = std::make_shared<RecordingFacade>();
    std::shared_ptr<RecordingRewards> rewards = std::make_shared<RecordingRewards>();

    void SetUp() override {
        HuntTest::SetUp();
        lockit->texts["killed_total_primary_killed"] = "Primary {0} of {1}";
        lockit->texts["killed_total_secondary_killed"] = "Secondary {0} of {1}";
        lockit->texts["PRIMARY TARGETS"] = "Primary targets";
    }

    // The hunt of the scoring tables: 201, 520, 160 and a barrier bonus of 100, 981 in all.
    void PlayTheTableHunt() {
        auto kill = [&](const Engine::Ref<Controllers::PreyController>& prey, float damage, bool weak) {
            prey->Model()->TakeDamage(damage);
            Scoring().AddPreyHit(Systems::ShootInfo{true, prey, damage, {weak}});
        };
        Scoring().SetStealthBonusEnabled(true);
        kill(Prey(1, 155, true), 1000, true);
        Scoring().SetStealthBonusEnabled(false);
        Hunt().SetState(Systems::MinigamePhase::Rush);
        kill(Prey(2, 80, false), 1000, true);
        auto tough = Prey(3, 120, false);
        kill(tough, 10, true);
        kill(tough, 1000, true);
    }

    std::shared_ptr<TestSummary> Summary() {
        Hunt();
        context->Add<Systems::IContentSystem>(std::make_shared<FixtureContent>());
        context->Add<Systems::ILockitSystem>(lockit);
        context->Add<Systems::IPlayerSystem>(players);
        context->Add<Systems::IAudioSystem>(audio);
        context->Add<Systems::IAudioFacade>(facade);
        context->Add<IRewardSystem>(rewards);
        players->player = player;
        return std::make_shared<TestSummary>(context, HuntPtr());
    }

    // The five prey of the summary, in hunt order.
    static std::vector<std::shared_ptr<PreyScoreModel>> FivePrey() {
        auto prey = [](const char* id, int score, bool dead, bool primary) {
            return std::make_shared<PreyScoreModel>(id, score, 2, std::vector<::BadgeType>{}, 0, 3, dead, primary);
        };
        return {prey("a", 155, true, true), prey("b", 80, true, false), prey("c", 120, false, false),
                prey("d", 200, false, true), prey("e", 155, true, true)};
    }
    static std::vector<std::string> Ids(const MinigameSummaryViewModel::PreyModels& list) {
        std::vector<std::string> ids;
        for (const auto& p : list) ids.push_back(p->PreyId());
        return ids;
    }
    static std::vector<std::string> Ids(const MinigameSummaryViewModel::PreyViewModels& list) {
        std::vector<std::string> ids;
        for (const auto& p : list) ids.push_back(p->PreyId());
        return ids;
    }
    void AddBuff(::Buff kind, bool equipped, const char* icon) {
        auto content = std::make_shared<Content::Model::Mocks::BuffContentModel>();
        content->id = kind;
        content->icon.emplace();
        content->icon->assetName = icon;
        auto buff = std::make_shared<Systems::BuffModel>(content);
        buff->ChangeAmount(1);
        buff->SetEquipped(equipped);
        auto held = std::dynamic_pointer_cast<ZEV::MVVM::ModifiableDictionary<::Buff, std::shared_ptr<Systems::IBuffModel>>>(
            player->Buffs());
        ASSERT_TRUE(held);
        held->Set(kind, buff);
    }
};

TEST_F(SummaryTest, ThePreyAreOrderedDeadFirstPrimaryFirstHigherScoreFirst) {
    auto summary = Summary();
    auto five = FivePrey();
    EXPECT_EQ(Ids(MinigameSummaryViewModel::SelectionOrder(five)), (std::vector<std::string>{"a", "e", "b", "d", "c"}));
    summary->UpdatePreys(five);
    EXPECT_EQ(summary->SelectedPray()->Value(), five[0]);
    EXPECT_EQ(summary->CurrentPrey()->Value()->PreyId(), "a");
    EXPECT_EQ(Ids(summary->PrimaryPreys()->Value()), (std::vector<std::string>{"a", "e", "d"}));
    EXPECT_EQ(Ids(summary->SecondaryPreys()->Value()), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(Ids(summary->AllPreys()->Value()), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    ASSERT_EQ(players->records.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(players->records[i], five[i].get());

    summary->PrimaryPreys()->Value()[2]->Clicked()->Fire(ZEV::Base::Boxed{});
    EXPECT_EQ(summary->CurrentPrey()->Value()->PreyId(), "d");

    auto escaped = std::vector<std::shared_ptr<PreyScoreModel>>{
        std::make_shared<PreyScoreModel>("x", 90, 0, std::vector<::BadgeType>{}, 0, 3, false, false),
        std::make_shared<PreyScoreModel>("y", 50, 0, std::vector<::BadgeType>{}, 0, 3, false, true),
        std::make_shared<PreyScoreModel>("z", 70, 0, std::vector<::BadgeType>{}, 0, 3, false, true)};
    summary->UpdatePreys(escaped);
    EXPECT_EQ(summary->SelectedPray()->Value()->PreyId(), "z");
    summary->UpdatePreys({});
    EXPECT_EQ(summary->SelectedPray()->Value(), nullptr);
    EXPECT_EQ(summary->CurrentPrey()->Value(), nullptr);
}

TEST_F(SummaryTest, TheKillProgressCountsDeadPreyOfEachKind) {
    auto summary = Summary();
    summary->UpdatePreys(FivePrey());
    EXPECT_EQ(summary->KilledZombieCountText()->Value(), "3/5");
    EXPECT_FLOAT_EQ(summary->StageClearance()->Value()->Progress()->Value(), 0.6f);
    EXPECT_EQ(summary->PrimaryKillProgressText()->Value(), "Primary 2 of 3");
    EXPECT_EQ(summary->SecondaryKillProgressText()->Value(), "Secondary 1 of 2");
}

TEST_F(SummaryTest, TheScoreLinesAreTheScoringBuckets) {
    PlayTheTableHunt();
    int totals = 0;
    Scoring().totalScoreChanged.Add([&] { ++totals; });
    auto summary = Summary();
    EXPECT_EQ(totals, 2);
    const auto& details = *summary->SummaryDetails()->Value();
    const auto& lines = details.Details()->Value();
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::string> points = {"+201<color=\"white\"> PTS</color>", "+520<color=\"white\"> PTS</color>",
                                             "+100<color=\"white\"> PTS</color>", "+160<color=\"white\"> PTS</color>"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i]->Points()->Value(), points[i]);
        EXPECT_EQ(lines[i]->ColorStateSwitch()->Value(), "green");
    }
    EXPECT_EQ(std::string(ViewModels::MinigameSummaryScoreDetailsViewModel::PointsFormat).size(), 31u);
    EXPECT_EQ(lines[0]->Title()->Value(), "Primary targets");
    EXPECT_EQ(lines[2]->Title()->Value(), "?BARRIER HEALTH");
    EXPECT_EQ(details.SumPoints()->Value(), "981");
}

TEST_F(SummaryTest, ALineOfNoPointsIsRedAndNegativePointsFail) {
    Summary();
    ViewModels::MinigameSummaryScoreDetailViewModel zero(context, "SKILL SHOTS", 0, {});
    EXPECT_EQ(zero.Points()->Value(), "+0<color=\"white\"> PTS</color>");
    EXPECT_EQ(zero.ColorStateSwitch()->Value(), "red");
    try {
        ViewModels::MinigameSummaryScoreDetailViewModel negative(context, "SKILL SHOTS", -5, {});
        FAIL() << "negative points were taken";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()), "Negative points: -5");
    }
}

TEST_F(SummaryTest, EachLineListsTheEquippedBuffsThatFedIt) {
    Hunt();
    AddBuff(::THREAT, true, "icon_threat");
    AddBuff(::LUCK, false, "icon_luck");
    AddBuff(::PRECISION, true, "icon_precision");
    auto summary = Summary();
    const auto& lines = summary->SummaryDetails()->Value()->Details()->Value();
    std::vector<std::vector<std::string>> icons;
    for (const auto& line : lines) {
        std::vector<std::string> names;
        for (const auto& buff : line->Buffs()->Value()) names.push_back(std::dynamic_pointer_cast<ZEV::LibraryConnector::NameSpriteSource>(buff->Icon()->Value())->name);
        icons.push_back(names);
    }
    EXPECT_EQ(icons, (std::vector<std::vector<std::string>>{{"icon_threat", "icon_precision"}, {}, {}, {"icon_precision"}}));
}

TEST_F(SummaryTest, ClosingClaimsTheRewardAndThenEndsTheHunt) {
    auto summary = Summary();
    std::vector<std::string> log;
    summary->log = &log;
    EXPECT_EQ(audio->ambients, (std::vector<Code::Audio::AmbientAudio>{Code::Audio::AmbientAudio::RewardScreen}));
    EXPECT_EQ(summary->RewardsVisibleState()->Value(), "off");
    summary->UpdateReward(nullptr);
    EXPECT_EQ(summary->Reward()->Value(), nullptr);

    auto reward = std::make_shared<RewardModel>(42, RewardStatus::ToGet, IRewardModel::Items_t{}, 0,
                                                Content::Model::Enums::RewardSource::MINIGAME);
    summary->UpdateReward(reward);
    EXPECT_EQ(rewards->calls, (std::vector<std::string>{"register 42"}));
    EXPECT_EQ(summary->RewardsVisibleState()->Value(), "on");
    EXPECT_NE(summary->Reward()->Value(), nullptr);

    auto close = summary->OnCloseClicked();
    EXPECT_EQ(facade->calls, (std::vector<std::string>{"UiElementSelected"}));
    EXPECT_EQ(rewards->calls.back(), "claim 42");
    EXPECT_TRUE(log.empty()); // waits for the claim
    rewards->claim.SetResult();
    EXPECT_TRUE(close.IsCompletedSuccessfully());
    EXPECT_EQ(log, (std::vector<std::string>{"EndMinigame"}));
}

TEST_F(SummaryTest, AFailedClaimFailsTheCloseAndDoesNotEndTheHunt) {
    auto summary = Summary();
    std::vector<std::string> log;
    summary->log = &log;
    summary->UpdateReward(std::make_shared<RewardModel>(7, RewardStatus::ToGet, IRewardModel::Items_t{}, 0,
                                                        Content::Model::Enums::RewardSource::MINIGAME));
    auto close = summary->OnCloseClicked();
    rewards->claim.TrySetException(std::make_exception_ptr(Engine::InvalidOperationException("claim failed")));
    EXPECT_TRUE(close.IsFaulted());
    EXPECT_TRUE(log.empty());
}

TEST_F(SummaryTest, WithoutARewardClosingEndsAtOnce) {
    auto summary = Summary();
    std::vector<std::string> log;
    summary->log = &log;
    auto close = summary->OnCloseClicked();
    EXPECT_TRUE(close.IsCompletedSuccessfully());
    EXPECT_EQ(log, (std::vector<std::string>{"EndMinigame"}));
    EXPECT_EQ(rewards->calls, (std::vector<std::string>{}));
}

} // namespace
} // namespace Tarsk::Minigame::Testing
