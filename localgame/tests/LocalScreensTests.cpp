// The local loading flow, the local main screen's hunt command and the local summary.
#include "engine/base/Exceptions.h"
#include "engine/math/Random.h"
#include "game/rewards/IRewardSystem.h"
#include "minigame/flow/HuntRandom.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioSystem.h"
#include "game/context/Pool.h"
#include "game/rewards/RewardEnums.h"
#include "game/ui/IWindowSystem.h"
#include "localgame/screens/DebugChangeWeaponView.h"
#include "localgame/screens/PreysGroupIndexSelectorView.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/location/RadarController.h"
#include "minigame/prey/BarrierController.h"
#include "game/content/ContentModel.h"
#include "game/content/IContentSystem.h"
#include "game/input/InputSwitchView.h"
#include "localgame/screens/LocalLoadingViewModel.h"
#include "localgame/screens/LocalMinigameSummaryViewModel.h"
#include "localgame/tests/support/LocalGameFixture.h"
#include "minigame/flow/MinigameFlow.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/MinigameSummaryView.h"

namespace Tarsk::LocalGame::Testing {
namespace {

using Flow = Project::Code::MiniGame::MinigameFlow;

// Reads the summary window's view model, which the view keeps to itself.
struct SummaryAccess : Views::MinigameSummaryView {
    // The pointer to member is formed through SummaryAccess, because a protected base member may
    // only be named through the derived class. Its type still belongs to the base, so it applies
    // to a plain MinigameSummaryView that is no SummaryAccess at all.
    static std::shared_ptr<ViewModels::MinigameSummaryViewModel> ModelOf(const Views::MinigameSummaryView& view) {
        return view.*(&SummaryAccess::viewModel);
    }
};

// How a task ended, for a failure message.
std::string Describe(const Engine::Task<>& task) {
    // The order matters: a cancelled or failed task also counts as completed, so the unfinished
    // case goes first and "done" is what remains after the other two are ruled out.
    if (!task.IsCompleted()) return "still running";
    if (task.IsCanceled()) return "cancelled";
    if (!task.IsFaulted()) return "done";
    try {
        std::rethrow_exception(task.Exception());
    } catch (const std::exception& e) {
        std::string text = "failed: ";
        text += e.what();
        return text;
    }
}

// Null while no summary window is in the scene, so callers that use the model directly first
// assert that Summary() is there.
std::shared_ptr<ViewModels::MinigameSummaryViewModel> SummaryModel() {
    auto view = Engine::Object::FindObjectOfType<Views::MinigameSummaryView>();
    return view ? SummaryAccess::ModelOf(*view) : nullptr;
}

class LocalLoadingTest : public LocalGameTest {};

// Boot has already run the whole flow, so the test only reads what it left behind: the player, the
// patched content and the window stack.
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
    // The index is the lure level, and index 0 is left out. Level 1 leads to level 2 for 22 SC,
    // and level 2 leads to level 3 for 33 SC.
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
    // p2 keeps a single level record where p1 has three, so the level patch does not reach each
    // prey alike.
    EXPECT_EQ(content->prey.at("p2").lureLevels.size(), 1u);
    ASSERT_TRUE(content->progress && content->progress->levels);
    EXPECT_TRUE(content->progress->levels->empty());

    // The layer's windows, bottom to top: the controls, the main screen.
    Frames(2);
    // Child order under the layer is the drawing order, bottom first. Hidden windows are skipped,
    // and an unknown window is listed under its own name, so an unexpected one breaks the
    // comparison and shows up in the message.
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

// Boots once for a good player and good content, then runs a second loading flow per case over
// spoilt settings. Each case pins the exception type and how far the flow got before it stopped.
TEST_F(LocalLoadingTest, EachBadSettingStopsTheFlowAtItsStep) {
    Boot();
    auto booted = Player();
    auto bootedContent = Get<Systems::IContentSystem>()->Content();
    struct Case {
        const char* name;
        std::function<void(LocalGameSettings&)> spoil;
        std::function<void(const std::exception_ptr&)> expect;
        // The patched content was stored: the failure came after the content steps.
        bool contentStored;
    };
    // The tag object only carries its type: decltype turns it into the exception that the flow's
    // failure must rethrow. Its value is not looked at.
    auto is = [](auto tag) {
        return [](const std::exception_ptr& failure) {
            EXPECT_THROW(std::rethrow_exception(failure), decltype(tag));
        };
    };
    const std::vector<Case> cases = {
        {"duplicate prey", [](LocalGameSettings& s) { s.preys->content.push_back(s.preys->content[0]); },
         is(Engine::ArgumentException()), false},
        {"lure not a prey", [](LocalGameSettings& s) { s.equippedLureId = "nobody"; },
         is(Engine::KeyNotFoundException()), false},
        {"buff the content lacks",
         [](LocalGameSettings& s) {
             // Only a buff the content defines may be listed; the model now has no Luck record.
             std::string stripped(EmbeddedText("LocalContentModel"));
             // The record holds one nested object, so the first closing brace after its start ends
             // that inner object and the second ends the record. With the start at 100 and the
             // braces at 140 and 150, 51 characters go, both ends included.
             auto at = stripped.find("\"Luck\": {");
             auto end = stripped.find("}", stripped.find("}", at) + 1);
             stripped.erase(at, end - at + 1);
             // The comma left before the erased member.
             auto comma = stripped.rfind(",", at);
             // rfind also looks at the start position itself, so a comma that followed the record
             // is found first and otherwise the one before it. Either way a single comma goes and
             // the JSON still parses.
             stripped.erase(comma, 1);
             s.model = Engine::Object::Create<Engine::TextAsset>(stripped);
         },
         is(Engine::KeyNotFoundException()), true},
        {"no weapon", [](LocalGameSettings& s) { s.weapons->content.clear(); }, is(Engine::InvalidOperationException()),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The prey and weapon lists are cloned as well as the settings, since the cases edit those
        // lists. Without their own copies, the duplicate prey of the first case would stay in the
        // shared settings and spoil the cases after it.
        auto spoilt = Engine::Object::Instantiate(local);
        spoilt->preys = Engine::Object::Instantiate(local->preys);
        spoilt->weapons = Engine::Object::Instantiate(local->weapons);
        c.spoil(*spoilt);
        auto loading = std::make_shared<ViewModels::LocalLoadingViewModel>(context, spoilt);
        Engine::Task<> flow = loading->Flow();
        ASSERT_TRUE(Engine::Testing::StepUntil([&] { return flow.IsCompleted(); }));
        ASSERT_TRUE(flow.IsFaulted());
        c.expect(flow.Exception());
        auto content = Get<Systems::IContentSystem>()->Content();
        // The failing step shows in the stored content. A prey or lure error leaves the earlier
        // content object in place, while a buff or weapon error comes after a new one was stored,
        // already with p1's three levels.
        if (c.contentStored) {
            EXPECT_NE(content, bootedContent);
            EXPECT_EQ(content->prey.at("p1").lureLevels.size(), 3u) << "the content steps ran";
        } else {
            EXPECT_EQ(content, bootedContent) << "nothing was stored";
        }
        // The baseline moves along with the cases. The "no weapon" case must differ from what the
        // buff case stored, not merely from the content of the boot.
        bootedContent = content;
        // The player system never got the flow's player.
        EXPECT_EQ(Player(), booted);
    }
}

// Reads the mixer's recorded transitions by index, so a test can tell the screen's enter step from
// its resume step by weights and fade time.
class LocalMainscreenTest : public LocalGameTest {
protected:
    // One transition of the mixer: the snapshot weights (Base, Preparation, Stealth, Rush) and the time.
    struct Mix {
        std::vector<float> weights;
        float time = 0;
        // Exact float comparison is enough here, because the expected weights and times are plain
        // values that are set, not computed.
        bool operator==(const Mix&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Mix& mix) {
            out << "{";
            for (float w : mix.weights) out << w << " ";
            return out << "in " << mix.time << " s}";
        }
    };
    Systems::AudioSystem& Audio() const {
        // A cast to a reference throws std::bad_cast if another audio system is registered, so a
        // wrong set-up fails here and not later on a null pointer.
        return dynamic_cast<Systems::AudioSystem&>(*Get<Systems::IAudioSystem>());
    }
    Mix MixAt(std::size_t index) const {
        const auto& transition = Audio().Mixer()->transitions().at(index);
        return {transition.weights, transition.timeToReach};
    }
    // Needs at least one recorded transition, as at() throws when the index is out of range.
    Mix LastMix() const { return MixAt(Audio().Mixer()->transitions().size() - 1); }
    // The hunt's object pool (the nested hunt takes the game's).
    Utils::Pool& HuntPool() const { return *context->Minigame()->Get<Utils::Pool>(); }
};

// Follows one hunt from the command to the closed summary. The task of the first Fire stays open
// for the whole hunt, which is what keeps the command and the context's gate blocked.
TEST_F(LocalMainscreenTest, AHuntStartsOnceBlocksTheOtherCommandsAndEndsOnTheLocalSummary) {
    Boot();
    auto screen = Mainscreen();
    Engine::Task<> first = screen->BeginMinigameCommand()->Fire(ZEV::Base::Boxed{});
    EXPECT_FALSE(screen->BeginMinigameCommand()->CanFire());
    // Firing a blocked command is no error: it gives back a finished task and starts nothing.
    Engine::Task<> second = screen->BeginMinigameCommand()->Fire(ZEV::Base::Boxed{});
    EXPECT_TRUE(second.IsCompleted());
    // The blocking hunt closes the context's gate for the pickers and the weapon panel.
    EXPECT_FALSE(screen->GoToZombieAlbumCommand()->CanFire());
    EXPECT_FALSE(screen->GoToChangeWeaponWindowCommand()->CanFire());
    EXPECT_FALSE(screen->GoToSettingsWindowCommand()->CanFire());
    // Read after both calls to Fire and compared again once the hunt is over: an unchanged seed
    // shows that no further hunt was launched in the meantime.
    const int seed = Launcher()->LastHuntSeed();

    ASSERT_TRUE(Play([&] { return first.IsCompleted(); })) << FailuresText();
    EXPECT_FALSE(first.IsCanceled()) << "after " << Engine::Time::frameCount() << " frames; unobserved: " << FailuresText();
    // The failure is reported with the frame count and the unobserved failures instead of being
    // rethrown, so the checks below still run and add to the picture.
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
    EXPECT_TRUE(std::dynamic_pointer_cast<ViewModels::LocalMinigameSummaryViewModel>(SummaryModel()))
        << "the conductor's summary intent builds the local summary";
    // The window is gone, but the test's own pointer keeps its view model alive, so the command
    // can still be asked below whether the gate has opened again.
    EXPECT_FALSE(Engine::Object::FindObjectOfType<Views::LocalMainscreenView>());
    // The finished hunt went back to the pool: its prey, paths, bullets and splats.
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<Controllers::PreyController>().empty());
    EXPECT_EQ(HuntPool().OutstandingRentals(), 0u);
    EXPECT_TRUE(screen->GoToZombieAlbumCommand()->CanFire());

    // Closing the summary claims its reward through the base reward system and opens a new main
    // screen, whose enter step sets the mix at once (before the resume step that the change runs).
    auto shown = Get<IRewardSystem>()->GetReward(local->minigameReward->Id());
    ASSERT_TRUE(shown);
    const int soft = Player()->GetSoftCurrencyAmount();
    Engine::Task<> close = SummaryModel()->CloseClicked()->Fire(ZEV::Base::Boxed{});
    // The three conditions can come true in different frames: the command ends, the summary leaves
    // and a new main screen appears. Waiting for only one of them could let the checks below run
    // in between.
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return close.IsCompleted() && Mainscreen() && !Summary(); }));
    // Result rethrows a failure of the close command, which completion alone would not show.
    close.Result();
    EXPECT_EQ(shown->Status(), RewardStatus::Claimed);
    EXPECT_EQ(Player()->GetSoftCurrencyAmount(), soft + 100);
    EXPECT_NE(Mainscreen(), screen);
    const std::size_t mixes = Audio().Mixer()->transitions().size();
    // The last two entries are the enter step and the resume step. With six transitions recorded,
    // index 4 is the instant mix and index 5 the fade over 2 s.
    EXPECT_EQ(MixAt(mixes - 2), (Mix{{1, 0, 0, 0}, 0.0f}));
    EXPECT_EQ(LastMix(), (Mix{{1, 0, 0, 0}, 2.0f}));
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u) << FailuresText();
}

// One command covers two hunts here: the respawn replaces the first hunt inside the same task, and
// only the end of the second completes it.
TEST_F(LocalMainscreenTest, ARespawnRelaunchesAtOnceAndABrokenBarrierEndsOnTheSummaryStoodUpAgain) {
    Boot();
    auto screen = Mainscreen();
    // Boot left two radars. Equipping one puts the buff on the first hunt, and by the time the
    // second hunt runs the amount is 0 and that hunt carries no buff.
    Get<Systems::IBuffSystem>()->Equip(::RADAR).Result();
    Engine::Task<> hunt = screen->BeginMinigameCommand()->Fire(ZEV::Base::Boxed{});
    // Read straight after Fire, so this relies on the launch drawing its seed before Fire returns.
    const int firstSeed = Launcher()->LastHuntSeed();
    ASSERT_TRUE(FramesUntil([] { return CurrentHunt() && CurrentHunt()->Phase() == Systems::MinigamePhase::Stealth; }))
        << FailuresText();
    auto first = CurrentHunt();
    // Gives the radar some frames to come into view; its respawn button is pressed only after the
    // check that it is there and visible.
    Frames(20);
    ASSERT_TRUE(ScriptedPlayer::Radar() && ScriptedPlayer::Radar()->CurrentlyVisible());
    EXPECT_EQ(first->Buffs(), std::vector<::Buff>{::RADAR});

    // The respawn: the next hunt comes at once, with a new seed and another use of the buffs; no
    // summary and no main screen (so no enter step) in between.
    ScriptedPlayer::Radar()->respawnButton->Press();
    bool screenShown = false;
    std::shared_ptr<Model::MinigameModel> second;
    ASSERT_TRUE(FramesUntil([&] {
        // Watched in every polled frame, because a screen that appeared for a moment and closed
        // again would be missed by a single check at the end.
        if (Summary() || Engine::Object::FindObjectOfType<Views::LocalMainscreenView>()) screenShown = true;
        second = CurrentHunt();
        // The prey of the first hunt may still be in the scene for a while, and between hunts
        // there is none, so both a null and the old model mean keep waiting.
        return second && second != first;
    })) << FailuresText() << Describe(hunt);
    EXPECT_FALSE(screenShown);
    EXPECT_FALSE(hunt.IsCompleted());
    EXPECT_NE(Launcher()->LastHuntSeed(), firstSeed);
    EXPECT_EQ(Get<Systems::IBuffSystem>()->GetAmountOfBuff(::RADAR), 0);
    EXPECT_TRUE(second->Buffs().empty());

    // The second hunt reaches the rush, then the barrier falls: a normal end.
    auto barrier = Get<Systems::LocationSystem>()->BarrierController;
    ASSERT_TRUE(barrier);
    // Play is needed to get this far, as the rush comes only after the scripted stealth shot. From
    // there on frames pass without the script, so the hunt ends through the barrier and not
    // through the last kill.
    ASSERT_TRUE(Play([&] { return second->Phase() == Systems::MinigamePhase::Rush; })) << FailuresText();
    second->BarrierModel()->SetHp(0);
    EXPECT_TRUE(barrier->Destroyed());
    ASSERT_TRUE(FramesUntil([&] { return hunt.IsCompleted(); })) << FailuresText();
    hunt.Result();
    ASSERT_TRUE(Summary());
    EXPECT_EQ(SummaryModel()->Minigame(), second);
    EXPECT_FALSE(barrier->Destroyed()) << "stood up again once the summary covers the hunt";
    EXPECT_EQ(HuntPool().OutstandingRentals(), 0u);
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u) << FailuresText();
}

// Compares the two ways to reach the screen: opening it records an instant mix and then a fade,
// while uncovering it records a fade that ends on the same weights.
TEST_F(LocalMainscreenTest, EnteringSetsTheBaseMixAtOnceAndComingBackFromAPickerFadesItInOverTwoSeconds) {
    Boot();
    Frames(2);
    // Opening the screen: its enter step at once, then the resume step the window manager runs after it.
    const auto& transitions = Audio().Mixer()->transitions();
    ASSERT_GE(transitions.size(), 2u);
    EXPECT_EQ(MixAt(transitions.size() - 2), (Mix{{1, 0, 0, 0}, 0.0f}));
    EXPECT_EQ(LastMix(), (Mix{{1, 0, 0, 0}, 2.0f}));

    // A picker over it, then back: the resume step fades the Base mix in over 2 s.
    auto screen = Mainscreen();
    // Moves the mix away from Base first, so that the fade on the way back has something to undo.
    // This transition is recorded before the count is taken and cannot be mistaken for the resume
    // step.
    Audio().SetWeight(Systems::IAudioSystem::SnapshotName::Rush, 1).Transition(0);
    Engine::Task<> picker = screen->GoToZombieAlbumCommand()->Fire(ZEV::Base::Boxed{});
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return picker.IsCompleted(); }));
    picker.Result();
    ASSERT_TRUE(Engine::Object::FindObjectOfType<Views::PreysGroupIndexSelectorView>());
    const std::size_t before = transitions.size();
    Get<Systems::IWindowSystem>()->BackToPreviousWindow(ViewModels::WindowLayer::Default);
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return transitions.size() > before; }));
    EXPECT_EQ(LastMix(), (Mix{{1, 0, 0, 0}, 2.0f}));
    // The picker only covered the screen, so the same view model comes back; closing a summary, in
    // contrast, makes a new one.
    EXPECT_EQ(Mainscreen(), screen);
}

TEST_F(LocalMainscreenTest, AFailedLaunchEndsTheCommandAndLeavesTheScreenUsable) {
    Boot();
    auto screen = Mainscreen();
    // No wave has index 9, so the launch fails with an out-of-range error before any hunt exists.
    Get<Systems::PlayTestSystem>()->ModifyGroupIndex(9);
    Engine::Task<> fired = screen->BeginMinigameCommand()->Fire(ZEV::Base::Boxed{});
    Frames(2);
    ASSERT_TRUE(fired.IsCompleted());
    EXPECT_TRUE(fired.IsFaulted());
    EXPECT_THROW(fired.Result(), Engine::ArgumentOutOfRangeException);
    // The gate has to open on failure as well as on success; if it stayed closed, the player could
    // neither start a hunt nor open a picker.
    EXPECT_TRUE(screen->BeginMinigameCommand()->CanFire());
    EXPECT_TRUE(screen->GoToChangeWeaponWindowCommand()->CanFire());
    EXPECT_EQ(Mainscreen(), screen);

    // The pickers open over it, and with a wave that exists the command starts a hunt.
    Engine::Task<> picker = screen->GoToChangeWeaponWindowCommand()->Fire(ZEV::Base::Boxed{});
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return picker.IsCompleted(); }));
    picker.Result();
    EXPECT_TRUE(Engine::Object::FindObjectOfType<Views::DebugChangeWeaponView>());
    Get<Systems::IWindowSystem>()->BackToPreviousWindow(ViewModels::WindowLayer::Default);
    // Lets the picker close and the main screen resume before the command is fired again.
    Frames(2);
    Get<Systems::PlayTestSystem>()->ModifyGroupIndex(0);
    Engine::Task<> hunt = screen->BeginMinigameCommand()->Fire(ZEV::Base::Boxed{});
    ASSERT_TRUE(FramesUntil([] { return CurrentHunt() != nullptr; })) << FailuresText();
    // The hunt is in the scene, but its command is still running; it completes only when the hunt
    // has been played to the end.
    EXPECT_FALSE(hunt.IsCompleted());
    ASSERT_TRUE(Play([&] { return hunt.IsCompleted(); })) << FailuresText();
    hunt.Result();
    EXPECT_TRUE(Summary());
}

class LocalSummaryTest : public LocalGameTest {
protected:
    // Launches without the main screen's command and reads the result with no frame in between, so
    // the launch must finish at once. No flow is waited for here, so the tests destroy the model
    // themselves.
    std::shared_ptr<Model::MinigameModel> Hunt(int wave) {
        Get<Systems::PlayTestSystem>()->ModifyGroupIndex(wave);
        Engine::Task<std::shared_ptr<Flow>> launch = Launcher()->Launch();
        return launch.Result()->Model;
    }
};

// Checks the sort by neighbours only: if each adjacent pair is in order, the whole list is.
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
        // The only change allowed along the list is from dead to escaped. Scores are not compared
        // across that border, so an escaped prey may well have a higher score than the dead one
        // before it.
        if (a.IsDead() != b.IsDead()) {
            EXPECT_TRUE(a.IsDead());
            continue;
        }
        EXPECT_GE(a.Score(), b.Score());
        // Equal scores fall back to the id, highest first: of preys 4 and 5 with the same score, 5
        // is listed before 4.
        if (a.Score() == b.Score()) {
            EXPECT_GT(a.IdNumber(), b.IdNumber()) << "the later first";
        }
    }
    // The pair checks would also pass on a list without any dead prey, so this makes sure that the
    // kills counted.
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

    // The draws of hunt seed 1, in the summary's order: four badge draws (cross record, prey record,
    // rank-up, new prey), then the rank of a dead prey.
    Get<Systems::HuntRandom>()->Reseed(1);
    auto dead = summary->Convert(*preys[0]);
    EXPECT_EQ(dead->Score(), preys[0]->Score());
    EXPECT_EQ(dead->Rank(), 14);
    EXPECT_EQ((std::vector<bool>{dead->IsCross(), dead->IsHighscore(), dead->IsRanking(), dead->IsNew()}),
              (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(dead->MaxStars(), 5) << "p1's own level record";
    EXPECT_TRUE(dead->IsPrimary());

    // Prey 1 was not damaged. Its line keeps its own stars, but score, rank and badges stay empty,
    // so rank 0 stands for "not ranked".
    auto escaped = summary->Convert(*preys[1]);
    EXPECT_EQ(escaped->Score(), 0);
    EXPECT_EQ(escaped->Rank(), 0);
    EXPECT_FALSE(escaped->IsCross() || escaped->IsHighscore() || escaped->IsRanking() || escaped->IsNew());
    EXPECT_EQ(escaped->Stars(), preys[1]->Stars());
    EXPECT_EQ(escaped->MaxStars(), 4);

    // The rank is random, so many conversions probe its range. It starts at 1, because 0 is what
    // escaped prey get, and must not pass 199.
    for (int i = 0; i < 50; ++i) {
        auto other = summary->Convert(*preys[2]);
        EXPECT_EQ(other->MaxStars(), 3) << "the default level record";
        EXPECT_GE(other->Rank(), 1);
        EXPECT_LE(other->Rank(), 199);
    }
    model->Destroy();
}

// Claiming changes the status of the shown reward, so it has to be a separate object; otherwise a
// claim would mark the reward in the settings themselves.
TEST_F(LocalSummaryTest, TheShownRewardIsACopyOfTheSettingsReward) {
    Boot();
    auto model = Hunt(0);
    auto summary = std::make_shared<ViewModels::LocalMinigameSummaryViewModel>(context, model);
    Engine::Task<> enter = summary->OnEnter(Engine::CancellationToken::None());
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return enter.IsCompleted(); }));
    enter.Result();
    // Wave 0 has three prey and none was killed, so escaped prey get a line too.
    EXPECT_EQ(summary->Preys()->Value().size(), 3u);
    auto shown = Get<IRewardSystem>()->GetReward(local->minigameReward->Id());
    ASSERT_TRUE(shown);
    // Found under the same id and with the same XP, yet at another address: that is what makes it
    // a copy.
    EXPECT_NE(shown.get(), local->minigameReward.get());
    EXPECT_EQ(shown->XP(), local->minigameReward->XP());
    model->Destroy();
}

} // namespace
} // namespace Tarsk::LocalGame::Testing
