/*
 * Checks the summary shown after a hunt, first as a view model alone and then as a window that is
 * opened, laid out and tapped. Summary() puts recording or fixed services into the context and
 * builds the view model on the hunt; UpdatePreys and UpdateReward then feed it, and the cases read
 * its properties or the services' call lists. Closing claims the reward, waits for that claim and
 * then calls EndMinigame, so the tests hold the claim open to see what happens in between. The
 * window cases reuse the same data and add a canvas, a window system and a template built in code.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "game/tests/ui/WindowTestSupport.h"
#include "game/ui/ImageProgressBar.h"
#include "game/content/BuffContentModel.h"
#include "game/content/ContentSystem.h"
#include "game/player/BuffModel.h"
#include "game/rewards/IRewardSystem.h"
#include "game/rewards/RewardModel.h"
#include "minigame/flow/MinigameSummaryView.h"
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
    // Builds a new model on each call. The title is a text key derived from the id, so prey "a"
    // asks for "a.title", which the window fixture maps to "Alpha".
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
    // The task behind a single claim stays pending until a test sets its result or exception,
    // which lets the test look at the state halfway through closing.
    Engine::TaskCompletionSource<> claim;
    std::vector<std::shared_ptr<IRewardModel>> InitialRewards() const override { return {}; }
    void RegisterReward(std::shared_ptr<IRewardModel> reward) override { calls.push_back("register " + std::to_string(reward->Id())); }
    std::shared_ptr<IRewardModel> GetReward(std::int64_t) const override { return nullptr; }
    Engine::Task<> Claim(std::int64_t id) override {
        calls.push_back("claim " + std::to_string(id));
        return claim.Task();
    }
    // A default task counts as already completed, so a caller awaiting one of these goes straight
    // on.
    Engine::Task<> ShowAndClaim(std::int64_t) override { return {}; }
    Engine::Task<> Claim(std::vector<std::int64_t>) override { return {}; }
    Engine::Task<> ShowAndClaim(std::vector<std::int64_t>) override { return {}; }
};

class TestSummary : public MinigameSummaryViewModel {
public:
    using MinigameSummaryViewModel::MinigameSummaryViewModel;
    // Null until a test points it at its own vector; closing then leaves no note.
    std::vector<std::string>* log = nullptr;
    // What closing leads to after the note (nothing more by default).
    std::function<Engine::Task<>()> then;

protected:
    Engine::Task<> EndMinigame() override {
        // The note is written before the follow-up starts, so the log shows that closing got this
        // far even if the follow-up is still running.
        if (log) log->push_back("EndMinigame");
        if (then) return then();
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
        // Keys that have no entry come back with a question mark in front, as in "?BARRIER
        // HEALTH". In these two, {0} takes the number killed and {1} the number of that kind.
        lockit->texts["killed_total_primary_killed"] = "Primary {0} of {1}";
        lockit->texts["killed_total_secondary_killed"] = "Secondary {0} of {1}";
        lockit->texts["PRIMARY TARGETS"] = "Primary targets";
    }

    // The hunt of the scoring tables: 201, 520, 160 and a barrier bonus of 100, 981 in all.
    void PlayTheTableHunt() {
        auto kill = [&](const Engine::Ref<Controllers::PreyController>& prey, float damage, bool weak) {
            // Damage goes to the prey before the hit is reported, so the scoring sees a prey that
            // is already dead when the shot was fatal.
            prey->Model()->TakeDamage(damage);
            Scoring().AddPreyHit(Systems::ShootInfo{true, prey, damage, {weak}});
        };
        Scoring().SetStealthBonusEnabled(true);
        kill(Prey(1, 155, true), 1000, true);
        // The stealth bonus covers just the first prey; it must be off again before the next kill
        // or the later scores would change.
        Scoring().SetStealthBonusEnabled(false);
        // The phase has to change before the second kill, because the two remaining prey are to be
        // scored in Rush.
        Hunt().SetState(Systems::MinigamePhase::Rush);
        kill(Prey(2, 80, false), 1000, true);
        auto tough = Prey(3, 120, false);
        // The first hit leaves 110 of the 120 points, so this prey is scored over a wounding hit
        // and a killing one.
        kill(tough, 10, true);
        kill(tough, 1000, true);
    }

    std::shared_ptr<TestSummary> Summary() {
        Hunt();
        // The services must be in the context before the view model is built, because its
        // constructor already uses them: the ambient sound has been requested by the time this
        // method returns.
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
        // Each prey settles one question of ordering. "d" has the highest score but escaped, "b"
        // is dead with the lowest score, and "a" and "e" are equal in all but their id.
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
        // The icon is optional in the content model, so it has to be created before its asset name
        // can be set.
        content->icon.emplace();
        content->icon->assetName = icon;
        auto buff = std::make_shared<Systems::BuffModel>(content);
        buff->ChangeAmount(1);
        buff->SetEquipped(equipped);
        // The player exposes the buffs through a type that this cast opens up for writing.
        auto held = std::dynamic_pointer_cast<ZEV::MVVM::ModifiableDictionary<::Buff, std::shared_ptr<Systems::IBuffModel>>>(
            player->Buffs());
        // A failed ASSERT leaves just this helper, not the test that called it, so the test
        // carries on without the buff.
        ASSERT_TRUE(held);
        held->Set(kind, buff);
    }
};

TEST_F(SummaryTest, ThePreyAreOrderedDeadFirstPrimaryFirstHigherScoreFirst) {
    auto summary = Summary();
    auto five = FivePrey();
    // Being dead outweighs being primary, and that outweighs the score: "b" with 80 comes before
    // "d" with 200, and "d" before "c". The tied "a" and "e" keep the order they came in.
    EXPECT_EQ(Ids(MinigameSummaryViewModel::SelectionOrder(five)), (std::vector<std::string>{"a", "e", "b", "d", "c"}));
    summary->UpdatePreys(five);
    EXPECT_EQ(summary->SelectedPray()->Value(), five[0]);
    EXPECT_EQ(summary->CurrentPrey()->Value()->PreyId(), "a");
    // Within each row the selection order holds, so the escaped "d" stands last among the
    // primaries despite its 200 points.
    EXPECT_EQ(Ids(summary->PrimaryPreys()->Value()), (std::vector<std::string>{"a", "e", "d"}));
    EXPECT_EQ(Ids(summary->SecondaryPreys()->Value()), (std::vector<std::string>{"b", "c"}));
    // This list matches the order passed in, not the selection order.
    EXPECT_EQ(Ids(summary->AllPreys()->Value()), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    ASSERT_EQ(players->records.size(), 5u);
    // Every score is recorded with the player system as the very same object, in the order passed
    // in.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(players->records[i], five[i].get());

    // Index 2 of the primary row is "d", and a click on it moves the current prey there.
    summary->PrimaryPreys()->Value()[2]->Clicked()->Fire(ZEV::Base::Boxed{});
    EXPECT_EQ(summary->CurrentPrey()->Value()->PreyId(), "d");

    auto escaped = std::vector<std::shared_ptr<PreyScoreModel>>{
        std::make_shared<PreyScoreModel>("x", 90, 0, std::vector<::BadgeType>{}, 0, 3, false, false),
        std::make_shared<PreyScoreModel>("y", 50, 0, std::vector<::BadgeType>{}, 0, 3, false, true),
        std::make_shared<PreyScoreModel>("z", 70, 0, std::vector<::BadgeType>{}, 0, 3, false, true)};
    summary->UpdatePreys(escaped);
    // With nobody dead the primaries come first: "x" has the most points, 90, but is secondary, so
    // the choice falls between "y" with 50 and "z" with 70.
    EXPECT_EQ(summary->SelectedPray()->Value()->PreyId(), "z");
    // An empty list clears the earlier selection; without that, the panel would go on showing "z".
    summary->UpdatePreys({});
    EXPECT_EQ(summary->SelectedPray()->Value(), nullptr);
    EXPECT_EQ(summary->CurrentPrey()->Value(), nullptr);
}

TEST_F(SummaryTest, TheKillProgressCountsDeadPreyOfEachKind) {
    auto summary = Summary();
    summary->UpdatePreys(FivePrey());
    EXPECT_EQ(summary->KilledZombieCountText()->Value(), "3/5");
    // Three of the five are dead, "a", "b" and "e", and 3 / 5 = 0.6. The primaries are "a", "d"
    // and "e" with two dead, the secondaries "b" and "c" with one.
    EXPECT_FLOAT_EQ(summary->StageClearance()->Value()->Progress()->Value(), 0.6f);
    EXPECT_EQ(summary->PrimaryKillProgressText()->Value(), "Primary 2 of 3");
    EXPECT_EQ(summary->SecondaryKillProgressText()->Value(), "Secondary 1 of 2");
}

TEST_F(SummaryTest, TheScoreLinesAreTheScoringBuckets) {
    PlayTheTableHunt();
    int totals = 0;
    // Added after the hunt has been played, so the two raises counted below come from building the
    // summary alone.
    Scoring().totalScoreChanged.Add([&] { ++totals; });
    auto summary = Summary();
    EXPECT_EQ(totals, 2);
    const auto& details = *summary->SummaryDetails()->Value();
    const auto& lines = details.Details()->Value();
    ASSERT_EQ(lines.size(), 4u);
    // The barrier bonus stands third and the skill shots fourth. The total is the sum of the
    // lines: 201 + 520 + 100 + 160 = 981.
    const std::vector<std::string> points = {"+201<color=\"white\"> PTS</color>", "+520<color=\"white\"> PTS</color>",
                                             "+100<color=\"white\"> PTS</color>", "+160<color=\"white\"> PTS</color>"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i]->Points()->Value(), points[i]);
        EXPECT_EQ(lines[i]->ColorStateSwitch()->Value(), "green");
    }
    // The length fits the strings above with {0} in place of the number: 1 for the plus, 3 for the
    // placeholder, 15 for the opening tag, 4 for " PTS" and 8 for the closing tag.
    EXPECT_EQ(std::string(ViewModels::MinigameSummaryScoreDetailsViewModel::PointsFormat).size(), 31u);
    EXPECT_EQ(lines[0]->Title()->Value(), "Primary targets");
    EXPECT_EQ(lines[2]->Title()->Value(), "?BARRIER HEALTH");
    EXPECT_EQ(details.SumPoints()->Value(), "981");
}

TEST_F(SummaryTest, ALineOfNoPointsIsRedAndNegativePointsFail) {
    // Called for its side effect: it fills the context that the two score lines below are built
    // with.
    Summary();
    ViewModels::MinigameSummaryScoreDetailViewModel zero(context, "SKILL SHOTS", 0, {});
    EXPECT_EQ(zero.Points()->Value(), "+0<color=\"white\"> PTS</color>");
    // Zero is already red, so green needs at least one point.
    EXPECT_EQ(zero.ColorStateSwitch()->Value(), "red");
    try {
        // The constructor itself refuses the value, so no line with negative points can exist. The
        // try block is there to compare the message as well as the type.
        ViewModels::MinigameSummaryScoreDetailViewModel negative(context, "SKILL SHOTS", -5, {});
        FAIL() << "negative points were taken";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()), "Negative points: -5");
    }
}

TEST_F(SummaryTest, EachLineListsTheEquippedBuffsThatFedIt) {
    Hunt();
    AddBuff(::THREAT, true, "icon_threat");
    // Held but not equipped, so it must not turn up on any line.
    AddBuff(::LUCK, false, "icon_luck");
    AddBuff(::PRECISION, true, "icon_precision");
    // Built after the buffs are in place, since the lines are read right afterwards with no
    // further update.
    auto summary = Summary();
    const auto& lines = summary->SummaryDetails()->Value()->Details()->Value();
    std::vector<std::vector<std::string>> icons;
    for (const auto& line : lines) {
        std::vector<std::string> names;
        // At this level an icon is just the name of a sprite, so the names can be compared without
        // any asset being registered.
        for (const auto& buff : line->Buffs()->Value()) names.push_back(std::dynamic_pointer_cast<ZEV::LibraryConnector::NameSpriteSource>(buff->Icon()->Value())->name);
        icons.push_back(names);
    }
    // A buff may feed several lines: precision appears on the first and the fourth, threat on the
    // first alone, and the two lines between have none.
    EXPECT_EQ(icons, (std::vector<std::vector<std::string>>{{"icon_threat", "icon_precision"}, {}, {}, {"icon_precision"}}));
}

TEST_F(SummaryTest, ClosingClaimsTheRewardAndThenEndsTheHunt) {
    auto summary = Summary();
    std::vector<std::string> log;
    summary->log = &log;
    EXPECT_EQ(audio->ambients, (std::vector<Code::Audio::AmbientAudio>{Code::Audio::AmbientAudio::RewardScreen}));
    EXPECT_EQ(summary->RewardsVisibleState()->Value(), "off");
    // A null reward is accepted and means there is nothing to claim; it also registers nothing, as
    // the single call recorded below shows.
    summary->UpdateReward(nullptr);
    EXPECT_EQ(summary->Reward()->Value(), nullptr);

    auto reward = std::make_shared<RewardModel>(42, RewardStatus::ToGet, IRewardModel::Items_t{}, 0,
                                                Content::Model::Enums::RewardSource::MINIGAME);
    summary->UpdateReward(reward);
    // Registration happens as soon as the reward is set, well before anybody closes the summary.
    EXPECT_EQ(rewards->calls, (std::vector<std::string>{"register 42"}));
    EXPECT_EQ(summary->RewardsVisibleState()->Value(), "on");
    EXPECT_NE(summary->Reward()->Value(), nullptr);

    // Runs up to the wait for the claim and returns a pending task; the sound and the claim itself
    // have been triggered by then.
    auto close = summary->OnCloseClicked();
    EXPECT_EQ(facade->calls, (std::vector<std::string>{"UiElementSelected"}));
    EXPECT_EQ(rewards->calls.back(), "claim 42");
    EXPECT_TRUE(log.empty()); // waits for the claim
    // Completing the claim resumes the close inside this call, so the result can be checked
    // without stepping the engine.
    rewards->claim.SetResult();
    EXPECT_TRUE(close.IsCompletedSuccessfully());
    EXPECT_EQ(log, (std::vector<std::string>{"EndMinigame"}));
}

TEST_F(SummaryTest, ASummaryDroppedWhileItsClaimRunsStillEndsTheHunt) {
    auto summary = Summary();
    std::vector<std::string> log;
    summary->log = &log;
    summary->UpdateReward(std::make_shared<RewardModel>(9, RewardStatus::ToGet, IRewardModel::Items_t{}, 0,
                                                        Content::Model::Enums::RewardSource::MINIGAME));
    std::weak_ptr<TestSummary> weak = summary;
    // Goes through the command, as a button would, instead of calling the handler directly.
    auto close = summary->CloseClicked()->Fire(ZEV::Base::Boxed());
    // Drops the test's own reference while the close is suspended. Unless the close held the view
    // model too, it would resume on a destroyed object.
    summary.reset();
    EXPECT_FALSE(weak.expired()) << "the close holds its view model";
    rewards->claim.SetResult();
    EXPECT_TRUE(close.IsCompletedSuccessfully());
    EXPECT_EQ(log, (std::vector<std::string>{"EndMinigame"}));
    // The hold ends with the close: the view model is gone although the finished task is still in
    // scope here.
    EXPECT_TRUE(weak.expired());
}

TEST_F(SummaryTest, AFailedClaimFailsTheCloseAndDoesNotEndTheHunt) {
    auto summary = Summary();
    std::vector<std::string> log;
    summary->log = &log;
    summary->UpdateReward(std::make_shared<RewardModel>(7, RewardStatus::ToGet, IRewardModel::Items_t{}, 0,
                                                        Content::Model::Enums::RewardSource::MINIGAME));
    auto close = summary->OnCloseClicked();
    rewards->claim.TrySetException(std::make_exception_ptr(Engine::InvalidOperationException("claim failed")));
    // The claim's exception comes out through the close task, and the step after the claim is
    // skipped, so the hunt stays open.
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
    // No reward was set, so the claim is left out entirely and there is nothing to wait for.
    EXPECT_EQ(rewards->calls, (std::vector<std::string>{}));
}

// The summary window opened through the window system: a screen-space canvas with an event system, the
// Default layer with a conductor that knows the summary window and a bare window, and the sprites of
// the buff icons. The window's prey icons sit in one row laid out left to right, its score lines in a
// column, its OK button at the bottom.
class SummaryWindowTest : public SummaryTest {
protected:
    void SetUp() override {
        SummaryTest::SetUp();
        // The script is shared by whatever uses the window test support, so it is reset here and
        // again in TearDown to keep one test's settings out of the next.
        Tarsk::Testing::windowScript() = Tarsk::Testing::WindowScript{};
        // Prey "c" has no title here; the window cases do not bring it into the panel.
        lockit->texts["a.title"] = "Alpha";
        lockit->texts["b.title"] = "Bravo";
        lockit->texts["d.title"] = "Delta";
        lockit->texts["e.title"] = "Echo";
        // A fixed size keeps the template's positions on the screen: the 700 wide rows fit into
        // 800, so a tap at the centre of an icon can reach it.
        Engine::Screen::SetResolution(800, 600);
        auto canvas = Engine::SceneObject::CreateUI("canvas");
        canvas->AddComponent<Engine::Canvas>();
        // Injected clicks need both this raycaster and the event system below to find the button
        // under the pointer.
        canvas->AddComponent<Engine::GraphicRaycaster>();
        events = Engine::SceneObject::Create("events")->AddComponent<Engine::EventSystem>();
        layer = Engine::SceneObject::CreateUI("Default", canvas->transform());
        // The template comes from a factory that calls back into this fixture, so it may be asked
        // for only while the fixture lives.
        Engine::Assets::RegisterTemplate("ui/summary", [this] { return SummaryTemplate(); });
        Engine::Assets::RegisterTemplate("ui/bare", [] {
            auto object = Engine::SceneObject::CreateUI("Bare");
            object->AddComponent<Tarsk::Testing::BareWindow>();
            return object;
        });
        // These are the names the cases pass to AddBuff for equipped buffs. The sprite objects are
        // kept in a map so that a shown image can be traced back to its name.
        for (const char* name : {"icon_threat", "icon_precision"}) {
            auto sprite = Engine::Sprite::Create(Engine::Object::Create<Engine::Texture2D>(4, 4), Engine::Rect(0, 0, 4, 4));
            sprites[name] = sprite;
            Engine::Assets::RegisterAsset(name, sprite);
        }
        auto conductor = std::make_shared<Tarsk::Testing::ScriptedConductor>(layer->transform());
        conductor->windows = [](Tarsk::Testing::ScriptedConductor& c) {
            c.RegisterWindow<Views::MinigameSummaryView>("ui/summary");
            c.RegisterWindow<Tarsk::Testing::BareWindow>("ui/bare");
        };
        Systems::WindowSystem::Conductors conductors;
        // The only layer with a conductor, so every window of these cases opens on it.
        conductors.insert({ViewModels::WindowLayer::Default, conductor});
        windows = std::make_shared<Systems::WindowSystem>(conductors);
    }
    void TearDown() override {
        SummaryTest::TearDown();
        Tarsk::Testing::windowScript() = Tarsk::Testing::WindowScript{};
    }

    Engine::Ref<Engine::SceneObject> SummaryTemplate() {
        auto root = Engine::SceneObject::CreateUI("Summary");
        // The root stays inactive while its parts are put together and is switched on as the last
        // step, so the view does not become active with half its fields empty.
        root->SetActive(false);
        auto window = root->AddComponent<Views::MinigameSummaryView>();
        const auto at = [](const char* name, const Engine::Ref<Engine::Transform>& parent, Engine::Vector2 position,
                           Engine::Vector2 size) {
            auto object = Engine::SceneObject::CreateUI(name, parent);
            object->rectTransform()->SetAnchoredPosition(position);
            object->rectTransform()->SetSizeDelta(size);
            return object;
        };
        const auto text = [&](const char* name, const Engine::Ref<Engine::Transform>& parent, Engine::Vector2 position) {
            return at(name, parent, position, {100, 20})->AddComponent<Engine::TextLabel>();
        };
        const auto button = [](const Engine::Ref<Engine::SceneObject>& object) {
            // The image gives the button an area the pointer can hit, and callers rely on it being
            // there afterwards.
            object->AddComponent<Engine::Image>();
            return object->AddComponent<Engine::Button>();
        };

        // Two rows: the template waits inactive in the primary row, the secondary row holds one icon.
        const auto row = [&](const char* name, Engine::Vector2 position) {
            auto object = at(name, root->transform(), position, {700, 60});
            auto layout = object->AddComponent<Engine::HorizontalLayoutGroup>();
            layout->SetSpacing(10);
            // The layout places the icons but leaves their size alone. Three icons of 60 with two
            // gaps of 10 take 200 of the 700, so they do not overlap and each can be tapped by
            // itself.
            layout->SetChildControlWidth(false);
            layout->SetChildControlHeight(false);
            layout->SetChildForceExpandWidth(false);
            layout->SetChildForceExpandHeight(false);
            return object;
        };
        const auto iconIn = [&](const Engine::Ref<Engine::SceneObject>& parent) {
            auto icon = at("icon", parent->transform(), {}, {60, 60});
            icon->SetActive(false);
            auto iconView = icon->AddComponent<Views::PreyIconView>();
            // Must come before the next line: button() adds the image that is then looked up as
            // the icon.
            iconView->button = button(icon);
            iconView->icon = icon->GetComponent<Engine::Image>();
            // The state names are the ones the view model's switches use; Icons() reads them back,
            // giving for example "on default" or "off escaped".
            iconView->escapedStateSwitch = MakeSwitch({"default", "escaped"}, icon->transform());
            iconView->selectedStateSwitch = MakeSwitch({"on", "off"}, icon->transform());
            iconView->rarityStateSwitch = MakeSwitch({"common", "rare", "epic", "mythic", "legendary"}, icon->transform());
            return iconView;
        };
        window->preyIconTemplate = iconIn(row("primaryRow", {0, 200}));
        // Five prey need three primary icons and two secondary ones, so the view has to add icons
        // to both rows, and the ones it adds here must land in this row.
        window->secondaryViews.push_back(iconIn(row("secondaryRow", {0, 120})));

        auto details = at("details", root->transform(), {-250, -50}, {200, 200});
        auto detailsView = details->AddComponent<Views::SummaryPreyDetailsView>();
        detailsView->preyNameText = text("name", details->transform(), {0, 60});
        detailsView->pointsText = text("points", details->transform(), {0, 30});
        detailsView->rankText = text("rank", details->transform(), {0, 0});
        detailsView->icon = at("picture", details->transform(), {0, -50}, {50, 50})->AddComponent<Engine::Image>();
        detailsView->escapeStateSwitch = MakeSwitch({"default", "escaped"}, details->transform());
        window->preyDetails = detailsView;

        auto bar = at("progress", root->transform(), {0, -150}, {200, 20});
        auto progress = bar->AddComponent<ZEV::MVVM::ImageProgressBar>();
        // The image sits on the same object as the bar, which is how a test reads the fill amount
        // back.
        progress->image = bar->AddComponent<Engine::Image>();
        window->progress = progress;
        window->progressText = text("progressText", root->transform(), {0, -120});
        // Despite its name this label carries the primary header, such as "Primary 2 of 3"; the
        // "3/5" count goes to progressText.
        window->killedZombieText = text("primaryHeader", root->transform(), {-250, 250});
        window->secondaryPreyHeaderText = text("secondaryHeader", root->transform(), {250, 250});

        auto score = at("score", root->transform(), {250, -50}, {200, 200});
        auto scoreView = score->AddComponent<Views::MinigameSummaryScoreDetailsView>();
        scoreView->summaryScore = text("total", score->transform(), {0, -90});
        auto line = at("line", score->transform(), {}, {200, 30});
        // The line is a template and stays inactive. It holds a buff icon template of its own, so
        // a line copied from it can list its buffs separately.
        line->SetActive(false);
        auto lineView = line->AddComponent<Views::MinigameSummaryScoreDetailView>();
        lineView->title = text("title", line->transform(), {-50, 0});
        lineView->points = text("points", line->transform(), {50, 0});
        lineView->colorStateSwitch = MakeSwitch({"green", "red"}, line->transform());
        auto buff = at("buff", line->transform(), {90, 0}, {20, 20});
        buff->SetActive(false);
        auto buffView = buff->AddComponent<Views::SmallBuffIconView>();
        buffView->icon = buff->AddComponent<Engine::Image>();
        lineView->buffIconTemplate = buffView;
        scoreView->detailTemplate = lineView;
        window->summaryScore = scoreView;

        window->rewardVisible = MakeSwitch({"on", "off"}, root->transform());
        window->okButton = button(at("ok", root->transform(), {0, -250}, {100, 40}));
        root->SetActive(true);
        return root;
    }

    // The summary of the five prey, shown through the window system.
    std::shared_ptr<TestSummary> OpenSummary() {
        Hunt();
        // The window system joins the context before the summary is built, in the same way as the
        // other services.
        context->Add<Systems::IWindowSystem>(windows);
        auto summary = Summary();
        summary->UpdatePreys(FivePrey());
        // Passed as the base type, which is the view model type the window is written for. The
        // prey are already set, so the window opens with its rows filled.
        auto opening = windows->AddWindow<Views::MinigameSummaryView>(std::shared_ptr<MinigameSummaryViewModel>(summary));
        // Opening takes a number of frames. EXPECT is used because a function that returns a value
        // cannot contain ASSERT; the callers check the window themselves.
        EXPECT_TRUE(Engine::Testing::StepUntil([&] { return opening.IsCompleted(); }));
        window = opening.Result();
        // Without this frame the icons would not have their final places, and Tap would aim at the
        // wrong spot.
        Engine::Application::Step(1.0f / 60); // lays the rows out
        return summary;
    }

    // Presses and releases the pointer over the view, as a finger would, and runs the frame.
    template <class T> void Tap(const Engine::Ref<T>& view) {
        // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 200) and
        // (160, 260) give (130, 230). World corners serve as pointer positions because the canvas
        // is in screen space.
        const auto corners = view->sceneObject()->rectTransform()->GetWorldCorners();
        events->InjectClick({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        Engine::Application::Step(1.0f / 60);
    }

    // The icons of a row that are shown: selected or not, escaped or not.
    static std::vector<std::string> Icons(const std::vector<Engine::Ref<Views::PreyIconView>>& views) {
        std::vector<std::string> shown;
        for (const auto& view : views)
            if (view->sceneObject()->activeInHierarchy())
                shown.push_back(StateOf(view->selectedStateSwitch) + " " + StateOf(view->escapedStateSwitch));
        return shown;
    }
    std::string Details() const {
        const auto& d = window->preyDetails;
        return d->preyNameText->text() + " " + d->pointsText->text() + " " + StateOf(d->escapeStateSwitch);
    }
    // The windows on the layer, bottom first.
    std::vector<std::string> Windows() const {
        std::vector<std::string> names;
        for (int i = 0; i < layer->transform()->childCount(); ++i)
            names.push_back(layer->transform()->GetChild(i)->sceneObject()->name());
        return names;
    }

    Engine::Ref<Engine::EventSystem> events;
    Engine::Ref<Engine::SceneObject> layer;
    std::shared_ptr<Systems::WindowSystem> windows;
    // Does not keep the window alive: it tests false once the window has been destroyed, which the
    // closing case relies on.
    Engine::Ref<Views::MinigameSummaryView> window;
    std::map<std::string, Engine::Ref<Engine::Sprite>> sprites;
};

TEST_F(SummaryWindowTest, TheWindowShowsTheRowsTheProgressAndTheScoreLines) {
    Hunt();
    // Buffs and hunt both come before OpenSummary, which builds the score lines from them.
    AddBuff(::THREAT, true, "icon_threat");
    AddBuff(::LUCK, false, "icon_luck");
    AddBuff(::PRECISION, true, "icon_precision");
    PlayTheTableHunt();
    OpenSummary();
    ASSERT_TRUE(window);
    EXPECT_EQ(Windows(), std::vector<std::string>{"Summary(Clone)"});

    // One icon per prey of each row, the first prey in selection order selected and in the panel.
    EXPECT_EQ(Icons(window->primaryViews), (std::vector<std::string>{"on default", "off default", "off escaped"}));
    EXPECT_EQ(Icons(window->secondaryViews), (std::vector<std::string>{"off default", "off escaped"}));
    // Each row's icons stay in that row's container.
    const std::pair<const std::vector<Engine::Ref<Views::PreyIconView>>*, std::string> rows[] = {
        {&window->primaryViews, "primaryRow"}, {&window->secondaryViews, "secondaryRow"}};
    // Checks the parent and not just the count, since an icon copied into the wrong row would
    // still be counted correctly.
    for (const auto& [views, rowName] : rows)
        for (const auto& view : *views) EXPECT_EQ(view->transform()->parent()->sceneObject()->name(), rowName);
    EXPECT_EQ(Details(), "Alpha 155 default");
    EXPECT_EQ(window->killedZombieText->text(), "Primary 2 of 3");
    EXPECT_EQ(window->secondaryPreyHeaderText->text(), "Secondary 1 of 2");
    EXPECT_EQ(window->progressText->text(), "3/5");
    EXPECT_FLOAT_EQ(window->progress->GetComponent<Engine::Image>()->fillAmount(), 0.6f);
    EXPECT_EQ(StateOf(window->rewardVisible), "off");

    // The four score lines with their equipped buffs, and the total.
    struct Line {
        std::string title, points, color;
        std::vector<std::string> buffs;
    };
    std::vector<Line> lines;
    for (const auto& view : *window->summaryScore->detailViews) {
        // Passes over the inactive template, so just the lines on show are compared.
        if (!view->sceneObject()->activeInHierarchy()) continue;
        Line line{view->title->text(), view->points->text(), StateOf(view->colorStateSwitch), {}};
        for (const auto& buff : *view->buffViews) {
            if (!buff->sceneObject()->activeInHierarchy()) continue;
            // Stays if the shown sprite is neither of the registered ones, so a wrong image fails
            // the comparison instead of dropping out of it.
            std::string name = "<other>";
            for (const auto& [key, sprite] : sprites)
                if (buff->icon->sprite() == sprite) name = key;
            line.buffs.push_back(name);
        }
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::string> titles = {"Primary targets", "?SECONDARY TARGETS", "?BARRIER HEALTH", "?SKILL SHOTS"};
    const std::vector<std::string> points = {"+201<color=\"white\"> PTS</color>", "+520<color=\"white\"> PTS</color>",
                                             "+100<color=\"white\"> PTS</color>", "+160<color=\"white\"> PTS</color>"};
    const std::vector<std::vector<std::string>> buffs = {{"icon_threat", "icon_precision"}, {}, {}, {"icon_precision"}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].title, titles[i]);
        EXPECT_EQ(lines[i].points, points[i]);
        EXPECT_EQ(lines[i].color, "green");
        EXPECT_EQ(lines[i].buffs, buffs[i]);
    }
    EXPECT_EQ(window->summaryScore->summaryScore->text(), "981");
}

TEST_F(SummaryWindowTest, ATapOnAnIconShowsThatPreyInThePanel) {
    OpenSummary();
    ASSERT_TRUE(window);
    const auto& primary = window->primaryViews;
    const auto& secondary = window->secondaryViews;
    ASSERT_EQ(primary.size(), 3u);
    ASSERT_EQ(secondary.size(), 2u);

    // The third primary is "d", which escaped; the panel follows the tap and shows that state too.
    Tap(primary[2]);
    EXPECT_EQ(Details(), "Delta 200 escaped");
    EXPECT_EQ(Icons(primary), (std::vector<std::string>{"off default", "off default", "on escaped"}));
    Tap(secondary[0]);
    EXPECT_EQ(Details(), "Bravo 80 default");
    // Both rows share one selection: choosing a secondary prey also takes the mark off the primary
    // row.
    EXPECT_EQ(Icons(primary), (std::vector<std::string>{"off default", "off default", "off escaped"}));
    EXPECT_EQ(Icons(secondary), (std::vector<std::string>{"on default", "off escaped"}));
    Tap(primary[1]);
    // "a" and "e" both have 155 points, so it takes the name to tell which one the panel shows.
    EXPECT_EQ(Details(), "Echo 155 default") << "the second dead 155 keeps its place after the first";
}

// Closing leads where the summary decides: here, as the online summary does, to a window in its place.
Engine::Task<> ChangeToMain(std::shared_ptr<Systems::WindowSystem> windows, std::shared_ptr<IContext> context) {
    auto main = std::make_shared<Tarsk::Testing::ScriptedViewModel>("main", std::move(context));
    Engine::Task<Engine::Ref<Tarsk::Testing::BareWindow>> change = windows->ChangeWindow<Tarsk::Testing::BareWindow>(main);
    co_await change;
}

TEST_F(SummaryWindowTest, TheOkButtonClaimsTheRewardAndThenClosesTheWindow) {
    auto summary = OpenSummary();
    ASSERT_TRUE(window);
    std::vector<std::string> log;
    summary->log = &log;
    // Replaces the default of doing nothing after the note, so ending the hunt really swaps the
    // window.
    summary->then = [this] { return ChangeToMain(windows, context); };
    summary->UpdateReward(std::make_shared<RewardModel>(42, RewardStatus::ToGet, IRewardModel::Items_t{}, 0,
                                                        Content::Model::Enums::RewardSource::MINIGAME));
    EXPECT_EQ(StateOf(window->rewardVisible), "on");

    Tap(window->okButton);
    EXPECT_EQ(facade->calls, (std::vector<std::string>{"UiElementSelected"}));
    EXPECT_EQ(rewards->calls, (std::vector<std::string>{"register 42", "claim 42"}));
    // Another frame goes by with the claim still open, to show that the window is waiting and not
    // merely one frame late.
    Engine::Application::Step(1.0f / 60);
    EXPECT_TRUE(log.empty()) << "the window waits for the claim";
    EXPECT_EQ(Windows(), std::vector<std::string>{"Summary(Clone)"});

    rewards->claim.SetResult();
    // Changing windows takes frames of its own, so the test steps until the bare window is alone
    // on the layer.
    EXPECT_TRUE(Engine::Testing::StepUntil([&] { return Windows() == std::vector<std::string>{"Bare(Clone)"}; }));
    EXPECT_EQ(log, (std::vector<std::string>{"EndMinigame"}));
    EXPECT_FALSE(window) << "the summary window is gone";
}

} // namespace
} // namespace Tarsk::Minigame::Testing
