// The profile's avatar list and best-score panel on the screen kit.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "metagame/screens/profile/AvatarsViewModel.h"
#include "metagame/screens/profile/BestScoreView.h"
#include "metagame/screens/profile/BestScoreViewModel.h"
#include "metagame/screens/ranking/RankingScreenViewModel.h"
#include "metagame/systems/events/RankingSystem.h"
#include "metagame/tests/support/screens/LureScreenTest.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::Testing {
namespace {

using Lines = std::vector<std::string>;

// Checks the avatar list and the best-score panel first as view models and then, for the panel,
// through a view assembled by hand. SetUp adds three avatars to the content, one without an icon,
// and the ranking system needed by the window that the panel's buttons open. The avatar test looks
// at the state between the tap and the backend's answer, so the order of firing, checking and
// failing matters. The record tests cover both a prey the content knows and one it lacks.
class ProfilePanelsTest : public LureScreenTest {
protected:
    void SetUp() override {
        LureScreenTest::SetUp();
        AddLocation("forest");
        // Keeps the earlier callback by value and runs it first, so the ranking system is added to
        // the screen systems instead of replacing them.
        auto screenSystems = moreSystems;
        moreSystems = [screenSystems](TestContext& c) {
            screenSystems(c);
            // The ranking window these panels open asks for its ranking.
            c.Add<Systems::IRankingSystem>(std::make_shared<Systems::RankingSystem>());
        };
        content->AddContentModifier(Systems::IContentSystem::ContentModifier([](Content::Model::ContentModel& model) {
            namespace V = Content::Model::Vanity;
            // The item map is optional. It is created only when absent, so vanity items already in
            // the content are kept.
            if (!model.vanityItems) model.vanityItems.emplace();
            for (const char* id : {"avatar_a", "avatar_b", "avatar_c"}) {
                auto avatar = std::make_shared<V::AvatarVanityItemContentModel>();
                avatar->id = id;
                // avatar_c stays without an icon to cover the record that names no picture. The
                // others get their id plus "_icon", such as avatar_b_icon.
                if (std::string(id) != "avatar_c") avatar->icon = Content::Model::AssetBundleEntry("avatars", std::string(id) + "_icon");
                (*model.vanityItems)[id] = avatar;
            }
        }));
        StartLureScreens();
        // The avatar test compares the whole trace with a single sound, so anything left from the
        // setup would break it.
        windowScript().trace.clear();
    }
};

TEST_F(ProfilePanelsTest, TappingAnAvatarWearsItAtOnceAndKeepsItWhenTheBackendRefuses) {
    // The list and the test share this value. A tap writes through it, which lets the test read
    // the choice from outside the list.
    auto selected = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>("avatar_a");
    auto list = std::make_shared<ViewModels::AvatarsViewModel>(context, Lines{"avatar_a", "avatar_b", "avatar_c"}, selected);
    list->On();
    const auto& icons = list->ViewModels()->Value();
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0]->SelectedSwitchState()->Value(), "Selected");
    EXPECT_EQ(icons[1]->SelectedSwitchState()->Value(), "Available");
    auto pictureOf = [](const std::shared_ptr<ViewModels::AvatarIconViewModel>& icon) {
        auto source = std::dynamic_pointer_cast<ZEV::LibraryConnector::NameSpriteSource>(icon->Icon()->Value());
        return source ? source->name : std::string("<none>");
    };
    EXPECT_EQ(pictureOf(icons[1]), "avatar_b_icon");
    EXPECT_EQ(pictureOf(icons[2]), "") << "a record without icon names no picture";

    // Nothing is answered yet, so all that follows up to the Fail shows the early effect of the
    // tap: the selected mark moves from index 0 to 1, one sound plays and the player already wears
    // avatar_b.
    Engine::Task<> wearing = icons[1]->Clicked()->Fire(ZEV::Base::Boxed(std::string("avatar_b")));
    Frame();
    EXPECT_FALSE(wearing.IsCompleted()) << "the backend has not answered";
    EXPECT_EQ(icons[1]->SelectedSwitchState()->Value(), "Selected");
    EXPECT_EQ(icons[0]->SelectedSwitchState()->Value(), "Available");
    EXPECT_EQ(list->SelectedIndex()->Value(), 1);
    EXPECT_EQ(windowScript().trace, (Lines{"sound.UiElementSelected"}));
    EXPECT_EQ(player->Avatar()->Value(), std::optional<std::string>("avatar_b"));

    // The refusal surfaces as a faulted task only. The selection is not taken back to avatar_a.
    Fail<::ChangeAvatarRequest>();
    ASSERT_TRUE(RunUntil([&] { return wearing.IsCompleted(); }));
    EXPECT_TRUE(wearing.IsFaulted());
    EXPECT_EQ(selected->Value(), "avatar_b");
    list->Off();
}

TEST_F(ProfilePanelsTest, TheBestScorePanelShowsTheRecordAndBothButtonsOpenThePreysRanking) {
    // The record carries prey, score and star count but no location. The city title is found
    // through the prey in the content.
    auto panel = ViewModels::BestScoreViewModel::Create(context, Systems::HuntedPreyModel(Record("c_mythic", 777, 2)));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->PreyTitle(), "[c_mythic_title]");
    EXPECT_EQ(panel->LocationTitle(), "[city_title]");
    EXPECT_EQ(panel->Rarity(), "[MYTHIC]");
    EXPECT_EQ(panel->Score(), "777");
    Lines stars;
    // Two stars of three: the first two switches read active and the last inactive.
    for (const auto& star : panel->Stars()->Stars()->Value()) stars.push_back(star->IsActiveStateSwitch()->Value());
    EXPECT_EQ(stars, (Lines{"active", "active", "inactive"}));

    auto object = Engine::SceneObject::CreateUI("BestScore", canvas->transform());
    auto view = object->AddComponent<Views::BestScoreView>();
    // Looping over the addresses of the fields fills the view's members themselves. They must be
    // set before Setup, which binds the panel to them.
    for (auto* label : {&view->preyText, &view->rarityText, &view->scoreText, &view->locationText})
        *label = Engine::SceneObject::CreateUI("Text", object->transform())->AddComponent<Engine::TextLabel>();
    for (auto* picture : {&view->preyIcon, &view->locationIcon})
        *picture = Engine::SceneObject::CreateUI("Picture", object->transform())->AddComponent<Engine::Image>();
    for (auto* field : {&view->bestScoreButton, &view->bestTargetButton}) {
        auto buttonObject = Engine::SceneObject::CreateUI("Button", object->transform());
        buttonObject->AddComponent<Engine::Image>();
        *field = buttonObject->AddComponent<Engine::Button>();
    }
    view->Setup(panel);
    Frame();
    EXPECT_EQ(view->scoreText->text(), "777");
    EXPECT_EQ(view->locationText->text(), "[city_title]");
    // Each button must open a ranking of its own, so the count goes from one to two. The RunUntil
    // results are not checked here; the ASSERT on two rankings catches a button that opened
    // nothing.
    view->bestScoreButton->Click();
    RunUntil([&] { return OpenedModels<Code::Metagame::States::RankingScreen::RankingScreenViewModel>().size() == 1; });
    view->bestTargetButton->Click();
    RunUntil([&] { return OpenedModels<Code::Metagame::States::RankingScreen::RankingScreenViewModel>().size() == 2; });
    auto rankings = OpenedModels<Code::Metagame::States::RankingScreen::RankingScreenViewModel>();
    ASSERT_EQ(rankings.size(), 2u);
    for (const auto& ranking : rankings) {
        // The ranking is opened by prey alone. No location is passed on, although the panel shows
        // one.
        EXPECT_EQ(ranking->LocationId(), std::nullopt);
        EXPECT_EQ(ranking->PreyId(), std::optional<std::string>("c_mythic"));
    }
}

TEST_F(ProfilePanelsTest, ARecordOfAPreyTheContentLacksGivesNoPanel) {
    const Systems::HuntedPreyModel ghost(Record("ghost", 5, 1));
    // The full list of warnings is compared below, so earlier messages have to go first.
    log.sink().Clear();
    EXPECT_FALSE(ViewModels::BestScoreViewModel::Create(context, ghost));
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              (Lines{"BestScoreViewModel.Create: the content has no prey or no location for prey ghost"}));
    // Create turns an unknown prey into a null result and one warning, while the constructor
    // throws for the same record. Code that may meet such a record has to go through Create and
    // test the result.
    EXPECT_THROW(ViewModels::BestScoreViewModel(context, ghost), Engine::KeyNotFoundException);
}

} // namespace
} // namespace Tarsk::Testing
