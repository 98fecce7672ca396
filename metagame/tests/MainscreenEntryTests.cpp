// The main screen hub's entry (the queued level-ups), resumption and exit, the weapons switch and its
// navigation to the events hub and the ranks.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "metagame/screens/events/EventsHubView.h"
#include "metagame/screens/levelup/LevelUpView.h"
#include "metagame/screens/main/MainscreenView.h"
#include "metagame/screens/ranking/RankingScreenViewModel.h"
#include "metagame/tests/support/screens/MainscreenTest.h"

namespace Tarsk::Testing {
namespace {

using Outcome = ScriptedPhase::Outcome;
using ViewModels::MainscreenViewModel;
using ViewModels::WindowLayer;

TEST_F(MainscreenTest, EnteringShowsTheQueuedLevelUpsOneAfterTheOtherBeforeAiming) {
    messages->Enqueue(std::make_shared<Model::LevelUpAsynchronousMessage>(LevelUp(5)));
    messages->Enqueue(std::make_shared<Model::LevelUpAsynchronousMessage>(LevelUp(6)));
    auto vm = std::make_shared<MainscreenViewModel>(context);
    // The task is kept and not waited for: the entry is still under way while the level-ups are
    // shown, and the test itself has to close them for it to go on.
    Engine::Task<Engine::Ref<Views::MainscreenView>> opening = windows->AddWindow<Views::MainscreenView>(vm);
    ASSERT_TRUE(RunUntil([&] { return ShownLevels().size() == 1; }));
    EXPECT_EQ(Windows<Views::LevelUpView>().size(), 1u);
    EXPECT_FALSE(input->IsAiming()) << "the queue comes first";
    EXPECT_TRUE(client->SentOf<::GetShopOfferRequest>().empty());
    CloseTop();
    ASSERT_TRUE(RunUntil([&] { return ShownLevels().size() == 2; }));
    // The list of shown levels keeps those already closed, so it reads 5, 6 in queue order while
    // only one level-up window is open.
    EXPECT_EQ(ShownLevels(), (std::vector<int>{5, 6}));
    EXPECT_EQ(Windows<Views::LevelUpView>().size(), 1u) << "one after the other";
    CloseTop();
    // The end of the entry: aiming, the Base mix at once, the shop refreshed (its reply not awaited).
    ASSERT_TRUE(RunUntil([&] {
        return std::find(audio->trace.begin(), audio->trace.end(), "transition(0)") != audio->trace.end();
    }));
    EXPECT_TRUE(input->IsAiming());
    EXPECT_EQ(client->SentOf<::GetShopOfferRequest>().size(), 1u);
}

TEST_F(MainscreenTest, ResumingBlendsOverTwoSecondsAndLeavingStopsAiming) {
    auto view = OpenMainscreen();
    ASSERT_TRUE(input->IsAiming());
    auto over = Add<BareWindow>(Model("over"));
    // Drops what the entry recorded, so that the exact comparison below holds only the steps of
    // the resumption.
    audio->trace.clear();
    CloseTop();
    // Waits for the last step of the blend, not for the first entry in the trace; otherwise the
    // comparison could run on a half-filled list.
    ASSERT_TRUE(RunUntil([&] { return !audio->trace.empty() && audio->trace.back() == "transition(2)"; }));
    EXPECT_EQ(audio->trace, (std::vector<std::string>{"ambient(1)", "reset", "weight(0,1)", "transition(2)"}));
    EXPECT_TRUE(input->IsAiming());

    Engine::Task<Engine::Ref<BareWindow>> leaving = windows->ChangeWindow<BareWindow>(Model("next"));
    ASSERT_TRUE(RunUntil([&] { return leaving.IsCompleted(); }));
    Frame(2);
    EXPECT_FALSE(input->IsAiming());
}

TEST_F(MainscreenTest, TheWeaponsPanelShowsOnceTheLevelReachesTheFeature) {
    // One level above the player's, so the panel starts off and a single level gained is enough.
    // The player then stands exactly on the feature's level, which shows that reaching it counts.
    weapons->featureLevel = player->GetPlayerLevel() + 1;
    auto view = OpenMainscreen();
    EXPECT_EQ(view->weaponsVisibleSwitch->CurrentState().value_or(""), "off");
    ::LevelUpInfo next;
    next.set_level(player->GetPlayerLevel() + 1);
    player->Update(next);
    Frame();
    EXPECT_EQ(view->Model()->WeaponsVisible()->Value(), "on");
    EXPECT_EQ(view->weaponsVisibleSwitch->CurrentState().value_or(""), "on");
}

TEST_F(MainscreenTest, TheEventsHubOpensOnlyWithAnUnlockedEventAndTheRanksOpenOnTheHuntLocation) {
    auto vm = OpenMainscreen()->Model();
    Engine::Task<> hub = Fire(vm->OpenEventsHubCommand());
    // No event was loaded, so there is no window to wait for. A few frames give a wrongly opened
    // hub time to appear, and the command must still end without a failure.
    Frame(3);
    EXPECT_TRUE(hub.IsCompletedSuccessfully()) << FailureOf(hub);
    EXPECT_TRUE(Windows<Views::EventsHubView>().empty());

    // Equipped before the command fires, since the ranks take the location of that moment; no prey
    // is chosen, hence the empty prey id below.
    locations->Equip("hunt_location");
    Engine::Task<> ranks = Fire(vm->OpenRanksWindowCommand());
    ASSERT_TRUE(RunUntil([&] { return ranks.IsCompleted(); }));
    EXPECT_TRUE(ranks.IsCompletedSuccessfully()) << FailureOf(ranks);
    const auto opened = OpenedModels<Code::Metagame::States::RankingScreen::RankingScreenViewModel>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->LocationId(), std::optional<std::string>("hunt_location"));
    EXPECT_EQ(opened[0]->PreyId(), std::nullopt);
}

} // namespace
} // namespace Tarsk::Testing
