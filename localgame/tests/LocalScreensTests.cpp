// The local loading flow, the local main screen's hunt command and the local summary.
#include "engine/base/Exceptions.h"
#include "engine/math/Random.h"
#include "game/rewards/IRewardSystem.h"
#include "minigame/flow/HuntRandom.h"
#include "engine/ui/Button.h"
#include "game/content/ContentModel.h"
#include "game/content/IContentSystem.h"
#include "game/input/InputSwitchView.h"
#include "localgame/screens/LocalLoadingViewModel.h"
#include "localgame/screens/LocalMinigameSummaryViewModel.h"
#include "localgame/tests/LocalGameFixture.h"
#include "minigame/flow/MinigameFlow.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/MinigameSummaryView.h"

namespace Tarsk::LocalGame::Testing {
namespace {

using Flow = Project::Code::MiniGame::MinigameFlow;

class LocalLoadingTest : public LocalGameTest {};

TEST_F(LocalLoadingTest, TheFlowBuildsThePlayerPatchesTheContentAndEndsOnTheMainScreenOverTheControls) {
    Boot();
    auto player = Player();
    EXPECT_EQ(player->Name()->Value(), std::optional<std::string>("Local Game Player"));
    EXPECT_EQ(player->PlayerLevel()->Value(), 1);
    EXPECT_EQ(player->CurrentLevelXp()->Value(), 0);
    EXPECT_EQ(player->NextLevelXp()->Value(), 5);
    ASSERT_EQ(player->Lures()->Value().size(), 1u);
    auto lure = player->EquippedLure()->Value();
    ASSERT_TRUE(lure);
    EXPECT_EQ(lure->Id()->Value(), std::optional<std::string>("p1"));
    EXPECT_EQ(lure->Level()->Value(), 1);
    EXPECT_EQ(lure->Amount()->Value(), 1);
    EXPECT_EQ(player->EquippedWeapon()->Value()->Id(), "standard_weapon");
    EXPECT_EQ(player->Avatar()->Value(), std::optional<std::string>("avatar_local"));
    // Amounts set from the settings; a buff they do not list keeps what the content gave it.
    const auto& buffs = player->Buffs()->Value();
    EXPECT_EQ(buffs.at(::RADAR)->Amount()->Value(), 2);
    EXPECT_EQ(buffs.at(::LUCK)->Amount()->Value(), 1);
    EXPECT_EQ(buffs.at(::THREAT)->Amount()->Value(), 0);
    EXPECT_EQ(Get<Systems::IBuffSystem>()->GetAmountOfBuff(::RADAR), 2);

    auto content = Get<Systems::IContentSystem>()->Content();
    EXPECT_EQ(content->prey.size(), 3u);
    EXPECT_EQ(content->weapons.size(), 2u);
    EXPECT_EQ(content->paths->size(), 3u);
    const auto& levels = content->prey.at("p1").lureLevels;
    ASSERT_EQ(levels.size(), 3u);
    for (int i : {1, 2}) {
        EXPECT_EQ(levels[i].nextLevel, i + 1);
        ASSERT_TRUE(levels[i].cost && levels[i].cost->priceItems);
        ASSERT_EQ(levels[i].cost->priceItems->size(), 1u);
        const auto& price = levels[i].cost->priceItems->front();
        EXPECT_EQ(price.currency, ::Assets::Tarsk::Content::Model::PriceCurrency::SC);
        EXPECT_EQ(price.amount, i == 1 ? 22 : 33);
        EXPECT_FALSE(price.externalId);
        EXPECT_FALSE(levels[i].healthRange);
    }
    EXPECT_EQ(content->prey.at("p2").lureLevels.size(), 1u);
    ASSERT_TRUE(content->progress && content->progress->levels);
    EXPECT_TRUE(content->progress->levels->empty());

    // The layer's windows, bottom to top: the controls, the main screen.
    Frames(2);
    std::vector<std::string> stack;
    for (int i = 0; i < layer->transform()->childCount(); ++i) {
        auto child = layer->transform()->GetChild(i)->sceneObject();
        if (!child->activeSelf()) continue;
        if (child->GetComponent<Views::InputSwitchView>()) stack.push_back("InputSwitch");
        else if (child->GetComponent<Views::LocalMainscreenView>()) stack.push_back("LocalMainscreen");
        else stack.push_back(child->name());
    }
    EXPECT_EQ(stack, (std::vector<std::string>{"InputSwitch", "LocalMainscreen"}));
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u) << FailuresText();
}

TEST_F(LocalLoadingTest, EachBadSettingStopsTheFlowAtItsStep) {
    Boot();
    auto booted = Player();
    struct Case {
        const char* name;
        std::function<void(LocalGameSettings&)> spoil;
        std::function<void(const std::exception_ptr&)> expect;
    };
    auto is = [](auto tag) {
        return [](const std::exception_ptr& failure) {
            EXPECT_THROW(std::rethrow_exception(failure), decltype(tag));
        };
    };
    const std::vector<Case> cases = {
        {"duplicate prey", [](LocalGameSettings& s) { s.preys->content.push_back(s.preys->content[0]); },
         is(Engine::ArgumentException())},
        {"lure not a prey", [](LocalGameSettings& s) { s.equippedLureId = "nobody"; },
         is(Engine::KeyNotFoundException())},
        {"buff the content lacks",
         [](LocalGameSettings& s) {
             std::string text = s.model->text();
             text.replace(text.find("\"Luck\""), 6, "\"Lucky\"");
             s.model = Engine::Object::Create<Engine::TextAsset>(text);
             // Only a buff the content defines may be listed; the model now has no Luck record.
             s.model = Engine::Object::Create<Engine::TextAsset>(std::string(EmbeddedText("LocalContentModel")));
             std::string stripped = s.model->text();
             auto at = stripped.find("\"Luck\": {");
             auto end = stripped.find("}", stripped.find("}", at) + 1);
             stripped.erase(at, end - at + 1);
             // The comma left before the erased member.
             auto comma = stripped.rfind(",", at);
             stripped.erase(comma, 1);
             s.model = Engine::Object::Create<Engine::TextAsset>(stripped);
         },
         is(Engine::KeyNotFoundException())},
        {"no weapon", [](LocalGameSettings& s) { s.weapons->content.clear(); }, is(Engine::InvalidOperationException())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto spoilt = Engine::Object::Instantiate(local);
        spoilt->preys = Engine::Object::Instantiate(local->preys);
        spoilt->weapons = Engine::Object::Instantiate(local->weapons);
        c.spoil(*spoilt);
        auto loading = std::make_shared<ViewModels::LocalLoadingViewModel>(context, spoilt);
        Engine::Task<> flow = loading->Flow();
        ASSERT_TRUE(Engine::Testing::StepUntil([&] { return flow.IsCompleted(); }));
        ASSERT_TRUE(flow.IsFaulted());
        c.expect(flow.Exception());
        // The player system never got the flow's player.
        EXPECT_EQ(Player(), booted);
    }
}

class LocalMainscreenTest : public LocalGameTest {};

TEST_F(LocalMainscreenTest, AHuntStartsOnceBlocksTheOtherCommandsAndEndsOnTheLocalSummary) {
    Boot();
    auto screen = Mainscreen();
    Engine::Task<> first = screen->BeginMinigameCommand()->Fire(ZEV::Base::Boxed{});
    EXPECT_FALSE(screen->BeginMinigameCommand()->CanFire());
    Engine::Task<> second = screen->BeginMinigameCommand()->Fire(ZEV::Base::Boxed{});
    EXPECT_TRUE(second.IsCompleted());
    // The blocking hunt closes the context's gate for the pickers and the weapon panel.
    EXPECT_FALSE(screen->GoToZombieAlbumCommand()->CanFire());
    EXPECT_FALSE(screen->GoToChangeWeaponWindowCommand()->CanFire());
    EXPECT_FALSE(screen->GoToSettingsWindowCommand()->CanFire());
    const int seed = Launcher()->LastHuntSeed();

    ASSERT_TRUE(Play([&] { return first.IsCompleted(); })) << FailuresText();
    EXPECT_FALSE(first.IsCanceled()) << "after " << Engine::Time::frameCount() << " frames; unobserved: " << FailuresText();
    if (first.IsFaulted()) {
        try {
            std::rethrow_exception(first.Exception());
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the hunt command failed: " << e.what() << " after " << Engine::Time::frameCount()
                          << " frames; unobserved: " << FailuresText();
        }
    }
    EXPECT_EQ(Launcher()->LastHuntSeed(), seed) << "one hunt";
    auto summary = Summary();
    ASSERT_TRUE(summary);
    EXPECT_FALSE(Engine::Object::FindObjectOfType<Views::LocalMainscreenView>());
    // The finished hunt went back to the pool: no prey left active in the scene.
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<Controllers::PreyController>().empty());
    EXPECT_TRUE(screen->GoToZombieAlbumCommand()->CanFire());
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u) << FailuresText();
}

TEST_F(LocalMainscreenTest, AFailedLaunchEndsTheCommandAndLeavesTheScreenUsable) {
    Boot();
    auto screen = Mainscreen();
    Get<Systems::PlayTestSystem>()->ModifyGroupIndex(9);
    Engine::Task<> fired = screen->BeginMinigameCommand()->Fire(ZEV::Base::Boxed{});
    Frames(2);
    ASSERT_TRUE(fired.IsCompleted());
    EXPECT_TRUE(fired.IsFaulted());
    EXPECT_TRUE(screen->BeginMinigameCommand()->CanFire());
    EXPECT_TRUE(screen->GoToChangeWeaponWindowCommand()->CanFire());
    EXPECT_TRUE(Engine::Object::FindObjectOfType<Views::LocalMainscreenView>());
}

class LocalSummaryTest : public LocalGameTest {
protected:
    std::shared_ptr<Model::MinigameModel> Hunt(int wave) {
        Get<Systems::PlayTestSystem>()->ModifyGroupIndex(wave);
        Engine::Task<std::shared_ptr<Flow>> launch = Launcher()->Launch();
        return launch.Result()->Model;
    }
};

TEST_F(LocalSummaryTest, PreyAreListedDeadFirstByScoreDownAndTheLaterOfEqualPreyFirst) {
    Boot();
    auto model = Hunt(2);
    const auto& preys = model->Preys();
    // Kill 0, 1, 4, 5 (scores as drawn); 2, 3 and the rest escape.
    for (int i : {0, 1, 4, 5}) preys[i]->TakeDamage(1e6f);
    auto ordered = ViewModels::LocalMinigameSummaryViewModel::Ordered(preys);
    ASSERT_EQ(ordered.size(), preys.size());
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        const auto& a = *ordered[i - 1];
        const auto& b = *ordered[i];
        if (a.IsDead() != b.IsDead()) {
            EXPECT_TRUE(a.IsDead());
            continue;
        }
        EXPECT_GE(a.Score(), b.Score());
        if (a.Score() == b.Score()) {
            EXPECT_GT(a.IdNumber(), b.IdNumber()) << "the later first";
        }
    }
    EXPECT_EQ(ordered.front()->IsDead(), true);
    model->Destroy();
}

TEST_F(LocalSummaryTest, LinesScoreDeadPreyRankThemAndGiveEscapedOnesNothingUnderAFixedSeed) {
    Boot();
    auto model = Hunt(0);
    const auto& preys = model->Preys();
    preys[0]->TakeDamage(1e6f);
    preys[2]->TakeDamage(1e6f);
    auto summary = std::make_shared<ViewModels::LocalMinigameSummaryViewModel>(context, model);

    // The draws of the fixed seed, in the summary's order: four badge draws, then the rank of a dead prey.
    Engine::Random expected(5);
    std::vector<bool> flags;
    for (int i = 0; i < 4; ++i) flags.push_back(expected.value() > 0.5f);
    const int rank = expected.Range(1, 200);

    Get<Systems::HuntRandom>()->Reseed(5);
    auto dead = summary->Convert(*preys[0]);
    EXPECT_EQ(dead->Score(), preys[0]->Score());
    EXPECT_EQ(dead->Rank(), rank);
    EXPECT_EQ((std::vector<bool>{dead->IsCross(), dead->IsHighscore(), dead->IsRanking(), dead->IsNew()}), flags);
    EXPECT_EQ(dead->MaxStars(), 5) << "p1's own level record";
    EXPECT_TRUE(dead->IsPrimary());

    auto escaped = summary->Convert(*preys[1]);
    EXPECT_EQ(escaped->Score(), 0);
    EXPECT_EQ(escaped->Rank(), 0);
    EXPECT_FALSE(escaped->IsCross() || escaped->IsHighscore() || escaped->IsRanking() || escaped->IsNew());
    EXPECT_EQ(escaped->Stars(), preys[1]->Stars());
    EXPECT_EQ(escaped->MaxStars(), 4);

    for (int i = 0; i < 50; ++i) {
        auto other = summary->Convert(*preys[2]);
        EXPECT_EQ(other->MaxStars(), 3) << "the default level record";
        EXPECT_GE(other->Rank(), 1);
        EXPECT_LE(other->Rank(), 199);
    }
    model->Destroy();
}

TEST_F(LocalSummaryTest, TheShownRewardIsACopyOfTheSettingsReward) {
    Boot();
    auto model = Hunt(0);
    auto summary = std::make_shared<ViewModels::LocalMinigameSummaryViewModel>(context, model);
    Engine::Task<> enter = summary->OnEnter(Engine::CancellationToken::None());
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return enter.IsCompleted(); }));
    enter.Result();
    EXPECT_EQ(summary->Preys()->Value().size(), 3u);
    auto shown = Get<IRewardSystem>()->GetReward(local->minigameReward->Id());
    ASSERT_TRUE(shown);
    EXPECT_NE(shown.get(), local->minigameReward.get());
    EXPECT_EQ(shown->XP(), local->minigameReward->XP());
    model->Destroy();
}

} // namespace
} // namespace Tarsk::LocalGame::Testing
