// The level-up window on the screen kit: the level, the preview of the next location (its level,
// name and the prey and weapon icons), the level-up sound and the continue flow.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/Boxed.h"
#include "metagame/screens/levelup/LevelUpView.h"
#include "metagame/screens/levelup/LevelUpViewModel.h"
#include "metagame/tests/support/screens/ContentFixture.h"
#include "metagame/tests/support/screens/ScreenTest.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::Testing {
namespace {

using ViewModels::LevelUpViewModel;
using Rarity = Content::Model::Animals::Rarity;

::LevelUpInfo LevelUp(int level, std::vector<std::string> foreshadowed, std::int64_t rewardId = 0) {
    ::LevelUpInfo info;
    info.set_level(level);
    for (auto& location : foreshadowed) info.add_foreshadow_locations(location);
    // Asking for the mutable reward would create it, so an id of 0 leaves the info with no reward
    // at all.
    if (rewardId != 0) info.mutable_reward()->set_id(rewardId);
    return info;
}

// Sets up two locations, six prey and four weapons that the tests share. A prey names its
// location, rarity and weapon, and from these links the preview derives its icons.
class LevelUpTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ContentFixture fixture;
        fixture.locations = {{"marsh", "marsh_title", 4}, {"ridge", "ridge_title", 9}};
        fixture.weapons = {{"w1", 0}, {"w2", 0}, {"w3", 0}, {"w4", 0}};
        fixture.preys = {{"m_common", "marsh", Rarity::COMMON, "w1"}, {"m_epic", "marsh", Rarity::EPIC, "w2"},
                         {"m_rare", "marsh", Rarity::RARE, "w1"},     {"m_common2", "marsh", Rarity::COMMON, "w3"},
                         {"m_epic2", "marsh", Rarity::EPIC, "w3"},    {"r_legend", "ridge", Rarity::LEGENDARY, "w4"}};
        // The content has to be filled before the screens start and before a view model looks up a
        // location.
        fixture.AddTo(*content);
        StartScreens();
    }

    static std::vector<std::string> Icons(const LevelUpViewModel& vm) {
        std::vector<std::string> icons;
        for (const auto& unlockable : vm.LevelUpNext()->UnlockableViewModels()) {
            auto source = std::dynamic_pointer_cast<ZEV::LibraryConnector::NameSpriteSource>(unlockable->SmallIcon()->Value());
            icons.push_back(source ? source->name : std::string("<none>"));
        }
        return icons;
    }
};

TEST_F(LevelUpTest, WithoutForeshadowedLocationsThePreviewIsHidden) {
    // Clears what the setup left in the trace, so the sound is the only entry. Building the view
    // model is enough to play it.
    windowScript().trace.clear();
    LevelUpViewModel vm(context, LevelUp(3, {}));
    EXPECT_EQ(windowScript().trace, std::vector<std::string>{"sound.PlayUiEvent(3)"}) << "the level-up sound";
    EXPECT_EQ(vm.Level(), "3");
    EXPECT_EQ(vm.NextVisibleState(), "hidden");
    // With no location the level reads 0; a location that the content lacks gives -1 instead.
    EXPECT_EQ(vm.LevelUpNext()->Level(), "0");
    EXPECT_EQ(vm.LevelUpNext()->Location(), "[]");
    EXPECT_TRUE(vm.LevelUpNext()->UnlockableViewModels().empty());
}

TEST_F(LevelUpTest, TwoLocationsGiveTheirPreyByRarityThenTheirWeaponsAndTheFirstOnesLevelAndName) {
    LevelUpViewModel vm(context, LevelUp(8, {"marsh", "ridge"}));
    EXPECT_EQ(vm.NextVisibleState(), "visible");
    // The first location named decides level and title: marsh has 4, whatever ridge holds and
    // although the player reached 8.
    EXPECT_EQ(vm.LevelUpNext()->Level(), "4");
    EXPECT_EQ(vm.LevelUpNext()->Location(), "[marsh_title]");
    // Rarity orders prey within a location, not across both: the two epic ones and the rare one of
    // marsh come first, then the legendary one of ridge. Equal rarity keeps the content's order.
    // Weapons follow all prey, and w1 appears once though two marsh prey name it.
    EXPECT_EQ(Icons(vm), (std::vector<std::string>{"m_epic_small", "m_epic2_small", "m_rare_small", "r_legend_small",
                                                   "w1_icon", "w2_icon", "w4_icon"}));
}

TEST_F(LevelUpTest, ALocationTheContentLacksGivesNoIconsAndTheEmptyTitle) {
    LevelUpViewModel vm(context, LevelUp(8, {"nowhere"}));
    // Visibility depends on a location being named, not on its being found.
    EXPECT_EQ(vm.NextVisibleState(), "visible");
    EXPECT_EQ(vm.LevelUpNext()->Location(), "[]");
    EXPECT_EQ(vm.LevelUpNext()->Level(), "-1");
    EXPECT_TRUE(Icons(vm).empty());
}

TEST_F(LevelUpTest, TheTemplateShowsTheLevelThePreviewAndOneIconViewPerUnlockable) {
    auto vm = std::make_shared<LevelUpViewModel>(context, LevelUp(12, {"marsh", "ridge"}));
    auto view = Show<Views::LevelUpView>("ui/levelup", vm);
    ASSERT_TRUE(view);
    const auto texts = Texts(view);
    EXPECT_EQ(texts.at("Level"), "12");
    EXPECT_EQ(texts.at("NextVisible/Next/Level"), "4");
    EXPECT_EQ(texts.at("NextVisible/Next/Location"), "[marsh_title]");
    EXPECT_EQ(States(view).at("NextVisible"), "visible");
    std::vector<std::string> shown;
    // Passing false leaves out inactive children, so only icon views that are shown get counted.
    for (const auto& icon : view->sceneObject()->GetComponentsInChildren<Views::LevelUpUnlockableView>(false))
        if (icon && icon->icon) shown.push_back(icon->sceneObject()->name());
    // Four prey and three weapons, the same seven as in the view model's list.
    EXPECT_EQ(shown.size(), 7u);
}

TEST_F(LevelUpTest, ContinueShowsAndClaimsTheRewardThenCloses) {
    // Gives the overlay a window to lie on and to return to.
    Add<BareWindow>(Model("hub"));
    auto vm = std::make_shared<LevelUpViewModel>(context, LevelUp(8, {"ridge"}, 4242));
    Engine::Task<Engine::Ref<Views::LevelUpView>> opening = windows->OverlayWindow<Views::LevelUpView>(vm);
    ASSERT_TRUE(RunUntil([&] { return opening.IsCompleted(); }));
    auto view = opening.Result();
    ASSERT_TRUE(view);
    const auto texts = Texts(view);
    EXPECT_EQ(texts.at("Level"), "8");
    EXPECT_EQ(texts.at("NextVisible/Next/Level"), "9");
    EXPECT_EQ(texts.at("NextVisible/Next/Location"), "[ridge_title]");
    EXPECT_EQ(States(view).at("NextVisible"), "visible");
    int icons = 0;
    for (const auto& icon : view->sceneObject()->GetComponentsInChildren<Views::LevelUpUnlockableView>(false))
        if (icon) ++icons;
    // Ridge has only r_legend, and that prey names w4.
    EXPECT_EQ(icons, 2) << "one prey and one weapon";

    Engine::Task<> claiming = vm->ClaimCommand()->Fire(ZEV::Base::Boxed());
    // Both conditions are needed: the command must have finished and the window must be gone.
    ASSERT_TRUE(RunUntil([&] { return claiming.IsCompleted() && Windows<Views::LevelUpView>().empty(); }));
    // A completed task may also have failed, so success is checked apart, with the failure's text
    // in the message.
    EXPECT_TRUE(claiming.IsCompletedSuccessfully()) << FailureOf(claiming);
    // The reward from the info was shown once, under its own id.
    EXPECT_EQ(rewards->shown, std::vector<std::int64_t>{4242});
}

} // namespace
} // namespace Tarsk::Testing
