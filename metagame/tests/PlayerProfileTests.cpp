// The player profile on the screen kit: the window cue, the details panel (experience, renaming, the
// random name, the development-build switch), the stats reply and the menu to the settings.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/Boxed.h"
#include "engine/app/Application.h"
#include "metagame/screens/profile/BestScoreViewModel.h"
#include "metagame/screens/profile/PlayerDetailsView.h"
#include "metagame/screens/profile/PlayerDetailsViewModel.h"
#include "metagame/screens/profile/PlayerProfileMenuViewModel.h"
#include "metagame/screens/profile/PlayerProfileView.h"
#include "metagame/screens/profile/PlayerProfileViewModel.h"
#include "metagame/screens/profile/ProfileTemplates.h"
#include "metagame/screens/settings/SettingsView.h"
#include "metagame/tests/support/screens/RankingProfileFixture.h"
#include "minigame/location/SettingsSystem.h"

namespace Tarsk::Testing {
namespace {

using Lines = std::vector<std::string>;
using ViewModels::PlayerDetailsViewModel;
using ViewModels::PlayerProfileViewModel;

// Drives the profile's view models, and in some tests their view, against a scripted backend
// client. SetUp gives the player level 4, 350 of 1000 experience and the name Hunter, and later
// tests read these values back. A test fires a command or opens a window, lets frames pass, then
// answers or fails the waiting request by its type and looks at the models, the sent requests and
// the sound trace. The profile counts as opened only once its stats reply is in, so a test that
// waits for the opening must answer that request first.
class PlayerProfileTest : public RankingProfileTest {
protected:
    void SetUp() override {
        RankingProfileTest::SetUp();
        AddLocation("forest");
        RegisterWindow<Views::SettingsView>("ui/settings", [] { return Views::SettingsView::CreateTemplate(); });
        // The callback set so far is copied and run first inside the new one. Assigning
        // moreSystems alone would drop the systems it adds, and capturing the local by reference
        // would leave it dangling after SetUp.
        auto screenSystems = moreSystems;
        moreSystems = [this, screenSystems](TestContext& c) {
            screenSystems(c);
            // The settings window the menu switches to reads the player's settings.
            c.Add<Systems::ISettingsSystem>(std::make_shared<Systems::SettingsSystem>(settings));
        };
        StartLureScreens();
        RegisterScreenSprites();
        ::PlayerLevelInfo level;
        level.set_level(4);
        level.set_current_level_xp(350);
        level.set_next_level_xp(1000);
        player->Update(level);
        player->ChangeName("Hunter");
        // Sounds traced during the setup must not satisfy a later Traced check.
        windowScript().trace.clear();
    }
    // The development-build switch is static and outlives the fixture. The test that flips it ends
    // with it on, so it is put back here for whichever test runs next.
    void TearDown() override {
        Engine::Application::SetDevelopmentBuild(false);
        RankingProfileTest::TearDown();
    }
    // Boxes the typed text as the end-edit command expects it and runs one frame, by which a
    // rename has sent its request. The task goes back to the caller, who decides whether to answer
    // or fail that request and then checks how the task ended.
    Engine::Task<> FireName(const std::shared_ptr<PlayerDetailsViewModel>& details, const std::string& typed) {
        Engine::Task<> firing = details->NameEndEditCommand()->Fire(ZEV::Base::Boxed(typed));
        Frame();
        return firing;
    }
};

TEST_F(PlayerProfileTest, OnlyTheMainScreensOpeningPlaysTheWindowCue) {
    auto fromMain = std::make_shared<PlayerProfileViewModel>(context, true);
    EXPECT_TRUE(fromMain->IsFromMainScreen());
    EXPECT_TRUE(Traced("sound.WindowInvoked"));
    // Without this the cue of the first view model would still be in the trace and the check for
    // silence below would fail.
    windowScript().trace.clear();

    // Gives the menu a current window to replace. The last check on BareWindow shows that it is
    // gone, not merely covered.
    Add<BareWindow>(Model("below"));
    auto menu = fromMain->MenuViewModel()->Value();
    ASSERT_TRUE(menu);
    Engine::Task<> switching = menu->GoToProfileCommand()->Fire(ZEV::Base::Boxed());
    // The profile's enter step waits for the player's stats.
    ASSERT_TRUE(RunUntil([&] { return client->SentOf<::GetPlayerProfileStatsRequest>().size() == 1; }));
    // An empty reply is enough to end the enter step. Until some reply arrives the window is not
    // among the opened models.
    Answer<::GetPlayerProfileStatsRequest>(::GetPlayerProfileStatsReply());
    ASSERT_TRUE(RunUntil([&] { return OpenedModels<PlayerProfileViewModel>().size() == 1; }));
    EXPECT_FALSE(OpenedModels<PlayerProfileViewModel>()[0]->IsFromMainScreen());
    EXPECT_FALSE(Traced("sound.WindowInvoked"));
    EXPECT_TRUE(Windows<BareWindow>().empty()) << "the menu replaces the current window";

    Engine::Task<> settingsSwitch = menu->GoToSettingsCommand()->Fire(ZEV::Base::Boxed());
    ASSERT_TRUE(RunUntil([&] { return OpenedModels<ViewModels::SettingsViewModel>().size() == 1; }));
    EXPECT_EQ(Windows<Views::SettingsView>().size(), 1u);
    EXPECT_TRUE(Windows<Views::PlayerProfileView>().empty());
}

// The bar shows current over next: 350 / 1000 = 0.35. Live switches the model on so that it
// follows the player, and TearDown switches it off.
TEST_F(PlayerProfileTest, TheDetailsFollowThePlayersLevelAndExperience) {
    auto details = Live(std::make_shared<PlayerDetailsViewModel>(context));
    EXPECT_EQ(details->XP()->Value(), "350 / 1000");
    EXPECT_FLOAT_EQ(details->LevelProgress()->Value(), 0.35f);
    EXPECT_EQ(details->Level()->Value(), "4");
    EXPECT_EQ(details->Name()->Value(), "Hunter");

    // A new level with the same share of its experience still shows the new numbers.
    ::PlayerLevelInfo level;
    // 700 / 2000 is again 0.35, so the progress value does not change here. An experience text
    // refreshed only on a change of progress would stay at "350 / 1000".
    level.set_level(5);
    level.set_current_level_xp(700);
    level.set_next_level_xp(2000);
    player->Update(level);
    EXPECT_EQ(details->XP()->Value(), "700 / 2000");
    EXPECT_FLOAT_EQ(details->LevelProgress()->Value(), 0.35f);
    EXPECT_EQ(details->Level()->Value(), "5");
}

TEST_F(PlayerProfileTest, ANameIsSentAsTypedAndBlankNamesAreNotSent) {
    auto details = Live(std::make_shared<PlayerDetailsViewModel>(context));
    // Three spaces count as blank: the task completes without a request and the shown name stays,
    // yet the selection sound is still played.
    Engine::Task<> blank = FireName(details, "   ");
    EXPECT_TRUE(blank.IsCompletedSuccessfully());
    EXPECT_EQ(details->Name()->Value(), "Hunter");
    EXPECT_TRUE(client->SentOf<::SetNameRequest>().empty());
    EXPECT_TRUE(Traced("sound.UiElementSelected"));

    // Outer spaces and markup are part of the name and go to the backend untrimmed and unescaped.
    // The player's own name changes before any answer, and a failed request faults the task
    // without rolling the name back.
    Engine::Task<> renaming = FireName(details, " <b>Bob</b> ");
    ASSERT_EQ(client->SentOf<::SetNameRequest>().size(), 1u);
    EXPECT_EQ(client->SentOf<::SetNameRequest>()[0]->new_name(), " <b>Bob</b> ");
    EXPECT_EQ(player->Name()->Value(), std::optional<std::string>(" <b>Bob</b> "));
    Fail<::SetNameRequest>();
    EXPECT_TRUE(renaming.IsFaulted());
    EXPECT_EQ(details->Name()->Value(), " <b>Bob</b> ") << "the typed name stays after a refusal";

    // A random name travels in its own request type, ChangeNameRequest, and the name comes from
    // the reply instead of from the input.
    Engine::Task<> randomising = details->RandomizeNameCommand()->Fire(ZEV::Base::Boxed());
    Frame();
    ::ChangeNameReply reply;
    reply.set_new_name("Swift Fox");
    Answer<::ChangeNameRequest>(reply);
    EXPECT_TRUE(randomising.IsCompletedSuccessfully());
    EXPECT_EQ(details->Name()->Value(), "Swift Fox");
}

TEST_F(PlayerProfileTest, ARandomNameArrivingAfterTheDetailsWereDroppedFindsThemAlive) {
    // Live is not used on purpose of the lifetime check: it would keep a shared pointer until
    // TearDown and the weak pointer could not expire.
    auto details = std::make_shared<PlayerDetailsViewModel>(context);
    std::weak_ptr<PlayerDetailsViewModel> weak = details;
    auto command = details->RandomizeNameCommand();
    Engine::Task<> randomising = command->Fire(ZEV::Base::Boxed());
    Frame();
    // Drops the test's only strong reference while the request is open. The command held
    // separately must not keep the model alive by itself, which the expired check after the answer
    // proves.
    details.reset();
    EXPECT_FALSE(weak.expired()) << "the run holds its view model";
    ::ChangeNameReply reply;
    reply.set_new_name("Swift Fox");
    Answer<::ChangeNameRequest>(reply);
    EXPECT_TRUE(randomising.IsCompletedSuccessfully());
    EXPECT_TRUE(weak.expired());
    // A command outliving its view model does nothing.
    EXPECT_TRUE(command->Fire(ZEV::Base::Boxed()).IsCompletedSuccessfully());
    Frame();
    // The answered request stays in the sent list, so a count of one means that the second Fire
    // sent nothing.
    EXPECT_EQ(client->SentOf<::ChangeNameRequest>().size(), 1u);
}

TEST_F(PlayerProfileTest, OnlyADevelopmentBuildLetsTheNameBeTyped) {
    Views::RegisterPlayerProfileTemplate();
    for (bool development : {false, true}) {
        SCOPED_TRACE(development ? "development" : "release");
        // Set before the view is shown, so each pass builds its view under its own value. Typing
        // and the edit button belong to the development build, the random-name button to the
        // release build.
        Engine::Application::SetDevelopmentBuild(development);
        auto view = Show<Views::PlayerProfileView>(Views::PlayerProfileAddress(),
                                                   std::make_shared<PlayerProfileViewModel>(context, false));
        const auto details = view->playerDetailsViewWrapper->View();
        ASSERT_TRUE(details);
        EXPECT_EQ(details->nameInput->interactable(), development);
        EXPECT_EQ(details->editNameButton->sceneObject()->activeSelf(), development);
        EXPECT_EQ(details->randomizeNameButton->sceneObject()->activeSelf(), !development);
        EXPECT_EQ(details->nameInput->text(), "Hunter");
        EXPECT_EQ(details->xpText->text(), "350 / 1000");
        // Removes this pass's view before the next pass shows another at the same address.
        Engine::Object::Destroy(view->sceneObject());
        Frame();
    }
}

TEST_F(PlayerProfileTest, TheStatsReplyGivesTheBestScorePanelAndAnEmptyRecordLeavesIt) {
    Add<BareWindow>(Model("main"));
    auto vm = std::make_shared<PlayerProfileViewModel>(context, true);
    Add<Views::PlayerProfileView>(vm);
    ASSERT_TRUE(RunUntil([&] { return client->SentOf<::GetPlayerProfileStatsRequest>().size() == 1; }));
    EXPECT_TRUE(OpenedModels<PlayerProfileViewModel>().empty()) << "the enter step waits for the stats";
    EXPECT_EQ(client->SentOf<::GetPlayerProfileStatsRequest>()[0]->player_id(), player->Id()->Value());

    ::GetPlayerProfileStatsReply reply;
    *reply.mutable_best_prey_info() = Record("f_epic", 900, 2);
    Answer<::GetPlayerProfileStatsRequest>(reply);
    ASSERT_TRUE(RunUntil([&] { return OpenedModels<PlayerProfileViewModel>().size() == 1; }));
    const auto panel = vm->BestScoreViewModel()->Value();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Score(), "900");
    EXPECT_EQ(panel->Prey()->id, "f_epic");

    // Enters a second time on the same view model, which sends a fresh stats request. Its reply
    // has a score of 5 but an empty prey id, and that id makes the record count as empty.
    Engine::Task<> again = vm->OnEnter({});
    Frame();
    ::GetPlayerProfileStatsReply empty;
    *empty.mutable_best_prey_info() = Record("", 5, 1);
    Answer<::GetPlayerProfileStatsRequest>(empty);
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    // Compares pointers: the panel object itself stays, not an equal copy built anew. The player's
    // stored record keeps f_epic as well.
    EXPECT_EQ(vm->BestScoreViewModel()->Value(), panel);
    EXPECT_EQ(player->CrossPreyRecord()->Value()->PreyId(), "f_epic");
}

} // namespace
} // namespace Tarsk::Testing
