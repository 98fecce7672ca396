// The prey album (its window view model, location cards with badges, the lure carousel) on the screen
// kit.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "metagame/screens/album/ZombieAlbumView.h"
#include "metagame/screens/album/ZombieAlbumViewModel.h"
#include "metagame/screens/album/AlbumCarouselView.h"
#include "metagame/screens/lures/LocationCardView.h"
#include "metagame/screens/lures/LureCardView.h"
#include "metagame/screens/album/AlbumCarouselViewModel.h"
#include "metagame/screens/album/AlbumLocationCardViewModel.h"
#include "metagame/screens/album/AlbumTemplates.h"
#include "metagame/screens/album/ZombieAlbumLocationsViewModel.h"
#include "metagame/screens/lures/LocationSelectViewModel.h"
#include "metagame/screens/lures/LureDetailsViewModel.h"
#include "metagame/tests/support/screens/LureScreenTest.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::Testing {
namespace {

using Lines = std::vector<std::string>;
using ViewModels::ZombieAlbumViewModel;

std::string IdOf(const std::shared_ptr<Systems::ILureModel>& lure) {
    return lure ? lure->Id()->Value().value_or("<no id>") : "<none>";
}

// Keeps the order of the lures, so comparing the result with a list checks the sorting as well as
// the contents.
Lines Ids(const std::vector<std::shared_ptr<Systems::ILureModel>>& lures) {
    Lines ids;
    for (const auto& lure : lures) ids.push_back(IdOf(lure));
    return ids;
}

int Count(const Lines& trace, const std::string& entry) {
    return static_cast<int>(std::count(trace.begin(), trace.end(), entry));
}

// forest (equipped; its lures listed epic, common, common2), swamp (locked) with one rare lure, city
// with a mythic and a common lure; the equipped lure is forest's second common one.
class AlbumTest : public LureScreenTest {
protected:
    // Locations go in before the screens start, then the lures, then the equipped lure. Clearing
    // the trace comes last, so a test sees only the sounds it causes itself.
    void SetUp() override {
        LureScreenTest::SetUp();
        forest = AddLocation("forest", 3, 3);
        swamp = AddLocation("swamp", 1, 1, true);
        city = AddLocation("city", 1, 2);
        StartLureScreens();
        // The two numbers act as level and amount: at level 1 an amount of 2 reads as
        // ReadyToUpgrade and an amount of 1 as Normal, while 0 and 0 give a lure never owned.
        albumLocations->lures["forest"] = {Lure("f_epic", 1, 2), Lure("f_common", 1, 2), Lure("f_common2", 1, 1)};
        albumLocations->lures["swamp"] = {Lure("s_rare", 1, 2)};
        albumLocations->lures["city"] = {Lure("c_mythic", 1, 1), Lure("c_common", 0, 0)};
        player->ChangeLure("f_common2");
        windowScript().trace.clear();
    }
    // Models are switched off first, while the base fixture they were built on still stands.
    void TearDown() override {
        for (const auto& model : live) model->Off();
        LureScreenTest::TearDown();
    }

    // Builds an album, switches it on and leaves switching it off to TearDown. No prey id means
    // the album opens on what is equipped. Tests that hand their model to a view build it
    // themselves and do not call On.
    std::shared_ptr<ZombieAlbumViewModel> Album(std::optional<std::string> preyId) {
        auto album = std::make_shared<ZombieAlbumViewModel>(context, std::move(preyId));
        album->On();
        live.push_back(album);
        return album;
    }

    LocationPtr forest, swamp, city;
    // Shares ownership of the models switched on by hand, so they are still there for TearDown
    // after the test's own pointers have gone.
    std::vector<std::shared_ptr<ZEV::MVVM::ViewModel>> live;
};

// Forest lists epic, common, common2. Sorting by rarity moves the epic one last and must leave the
// two common ones in their listed order, which an unstable sort could swap.
TEST_F(AlbumTest, WithoutAPreyItOpensOnTheEquippedLocationAndLureSortedByRarity) {
    auto album = Album(std::nullopt);
    // The whole trace is compared, so opening may play this one sound and nothing for the lure it
    // selects by itself.
    EXPECT_EQ(windowScript().trace, (Lines{"sound.WindowInvoked"}));
    EXPECT_EQ(album->SelectedLocation()->Value(), forest);
    EXPECT_EQ(Ids(album->Lures()->Value()), (Lines{"f_common", "f_common2", "f_epic"})) << "stable by rarity";
    EXPECT_EQ(IdOf(album->SelectedPrey()->Value()), "f_common2");
    ASSERT_TRUE(album->LureDetails()->Value());
    // Compares pointers: the details must work on the very lure that is selected, not on an equal
    // one.
    EXPECT_EQ(album->LureDetails()->Value()->Item(), album->SelectedPrey()->Value());
    ASSERT_TRUE(album->Carousel()->Value());
    EXPECT_EQ(Ids(album->Carousel()->Value()->Models()), (Lines{"f_common", "f_common2", "f_epic"}));
    EXPECT_EQ(album->SelectedUpgradeStateSwitch()->Value(), "Normal");
    EXPECT_TRUE(album->CanEquip()->Value());
    auto icon = std::dynamic_pointer_cast<ZEV::LibraryConnector::NameSpriteSource>(album->LureIcon()->Value());
    ASSERT_TRUE(icon);

    // Index 0 of the sorted list is f_common, at level 1 with an amount of 2, so the switch leaves
    // Normal.
    album->SelectLure(album->Lures()->Value()[0]);
    EXPECT_EQ(album->SelectedUpgradeStateSwitch()->Value(), "ReadyToUpgrade");
    // The level changes on the lure itself with no new selection, so the switch has to follow the
    // lure and not just the act of selecting.
    album->SelectedPrey()->Value()->ChangeLevel(3);
    EXPECT_EQ(album->SelectedUpgradeStateSwitch()->Value(), "MaxLevel");
}

// The prey id given at construction is kept for the album's whole life: each change of location
// looks for it again before falling back to the first lure in rarity order.
TEST_F(AlbumTest, APreyOfAnotherLocationOpensThereAndItsIdPicksTheLureOfLaterLocations) {
    auto album = Album("c_mythic");
    EXPECT_EQ(album->SelectedLocation()->Value(), city) << "though forest is equipped";
    EXPECT_EQ(Ids(album->Lures()->Value()), (Lines{"c_common", "c_mythic"}));
    EXPECT_EQ(IdOf(album->SelectedPrey()->Value()), "c_mythic");
    auto firstCarousel = album->Carousel()->Value();

    // Setting the location refreshes the lures, the selection and the carousel together. The
    // fallback is f_common, first in the sorted list, and not the equipped f_common2.
    album->SelectedLocation()->Setup(forest);
    EXPECT_EQ(IdOf(album->SelectedPrey()->Value()), "f_common") << "no c_mythic here: the lowest rarity";
    // The carousel is replaced with the location, so a pointer taken before the change is no
    // longer the album's.
    EXPECT_NE(album->Carousel()->Value(), firstCarousel);
    EXPECT_EQ(Ids(album->Carousel()->Value()->Models()), (Lines{"f_common", "f_common2", "f_epic"}));
    // Back in the city the prey id matches again and wins over c_common, which sorts first.
    album->SelectedLocation()->Setup(city);
    EXPECT_EQ(IdOf(album->SelectedPrey()->Value()), "c_mythic");
}

// A badge counts the lures that are ready to upgrade. The city shows 0 because c_mythic has an
// amount of 1 and c_common was never owned.
TEST_F(AlbumTest, LocationBadgesCountUpgradableLuresExceptInALockedLocation) {
    auto album = Album(std::nullopt);
    auto list = album->Locations()->Value();
    ASSERT_TRUE(list);
    list->On();
    live.push_back(list);
    const auto& cards = list->ViewModels()->Value();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_TRUE(std::dynamic_pointer_cast<ViewModels::AlbumLocationCardViewModel>(cards[0]));
    EXPECT_EQ(cards[0]->NotificationSwitchState()->Value(), "on");
    EXPECT_EQ(cards[0]->NotificationAmount()->Value(), "2") << "f_epic and f_common";
    EXPECT_EQ(cards[1]->NotificationSwitchState()->Value(), "off") << "locked, though s_rare could be upgraded";
    EXPECT_EQ(cards[1]->NotificationAmount()->Value(), "0");
    EXPECT_EQ(cards[2]->NotificationAmount()->Value(), "0");
    EXPECT_EQ(cards[0]->SelectedSwitchState()->Value(), "on");

    // Raising the amount from 1 to 2 makes f_common2 ready as well, so 2 becomes 3 on the card
    // that is already there.
    player->GetLureModel("f_common2")->ChangeAmount(2);
    EXPECT_EQ(cards[0]->NotificationAmount()->Value(), "3") << "the badge follows the lures";

    // A tap passes the location itself, the scroll below passes its index. Both point at the
    // swamp, index 1, and both must leave the forest selected.
    Engine::Task<> tapping = cards[1]->Clicked()->Fire(ZEV::Base::Boxed(swamp));
    Frame();
    EXPECT_EQ(album->SelectedLocation()->Value(), forest) << "the locked swamp";
    Engine::Task<> settling = list->SelectElementWithIndex()->Fire(ZEV::Base::Boxed(1));
    Frame();
    EXPECT_EQ(album->SelectedLocation()->Value(), forest) << "nor by the scroll";
}

TEST_F(AlbumTest, ALureNeverOwnedIsBlockedCannotBeEquippedAndKeepsItsNewMark) {
    // The marks are set before the album opens, because opening already selects c_common, and that
    // selection must leave its mark alone.
    player->GetLureModel("c_common")->SetNew(true);
    player->GetLureModel("c_mythic")->SetNew(true);
    auto album = Album("c_common");
    EXPECT_EQ(IdOf(album->SelectedPrey()->Value()), "c_common");
    EXPECT_EQ(album->SelectedUpgradeStateSwitch()->Value(), "Blocked");
    EXPECT_FALSE(album->CanEquip()->Value());
    EXPECT_TRUE(player->GetLureModel("c_common")->GetNew());

    // c_mythic has level 1 and amount 1, so it counts as owned: selecting it allows equipping and
    // clears its mark.
    album->SelectLure(player->GetLureModel("c_mythic"));
    EXPECT_TRUE(album->CanEquip()->Value());
    EXPECT_FALSE(player->GetLureModel("c_mythic")->GetNew()) << "an owned lure is seen once selected";
}

// The selection starts at f_common2, index 1 of the sorted lures. The moves 0, 2, 1 then give
// sound counts of 0, 1, 2: the first is silent and the later ones are heard.
TEST_F(AlbumTest, TheCarouselIsSilentForItsFirstIndexAndFirstChange) {
    auto album = Album(std::nullopt);
    auto carousel = album->Carousel()->Value();
    carousel->On();
    live.push_back(carousel);
    EXPECT_EQ(carousel->SelectedIndex()->Value(), 1);
    // Silence applies to the sound alone; the first move still selects the lure at index 0.
    Fire(carousel->SelectElementWithIndex(), 0);
    EXPECT_EQ(Count(windowScript().trace, "sound.UiElementSelected"), 0);
    EXPECT_EQ(IdOf(album->SelectedPrey()->Value()), "f_common");
    Fire(carousel->SelectElementWithIndex(), 2);
    EXPECT_EQ(Count(windowScript().trace, "sound.UiElementSelected"), 1);
    Fire(carousel->SelectElementWithIndex(), 1);
    EXPECT_EQ(Count(windowScript().trace, "sound.UiElementSelected"), 2);

    // A tap on a card selects its lure.
    const auto& cards = carousel->ViewModels()->Value();
    // Tapping goes the other way round: it selects the lure, and the carousel's index follows from
    // 1 to 2.
    Engine::Task<> tapping = cards[2]->Clicked()->Fire(ZEV::Base::Boxed(cards[2]->Item()));
    Frame();
    EXPECT_EQ(IdOf(album->SelectedPrey()->Value()), "f_epic");
    EXPECT_EQ(carousel->SelectedIndex()->Value(), 2);
}

TEST_F(AlbumTest, EquippingPlaysTheCueEquipsAndGoesBack) {
    // A window below the album gives closing something to go back to.
    Add<BareWindow>(Model("base"));
    auto album = std::make_shared<ZombieAlbumViewModel>(context, "f_epic");
    Add<Views::ZombieAlbumView>(album);
    ASSERT_EQ(Windows<Views::ZombieAlbumView>().size(), 1u);
    windowScript().trace.clear();

    // The error must reach the command's task and stop the closing, so the player can try again
    // from the open album.
    lureSystem->fail = true;
    Engine::Task<> failing = album->EquipCommand()->Fire(ZEV::Base::Boxed());
    Frame();
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_EQ(Windows<Views::ZombieAlbumView>().size(), 1u) << "a failed equip keeps the album";

    lureSystem->fail = false;
    // Cleared again so that the sound counts below belong to the successful attempt.
    windowScript().trace.clear();
    Engine::Task<> equipping = album->EquipCommand()->Fire(ZEV::Base::Boxed());
    // Waits for the command and for the window's removal together, so the test does not depend on
    // which ends first.
    ASSERT_TRUE(RunUntil([&] { return equipping.IsCompleted() && Windows<Views::ZombieAlbumView>().empty(); }));
    EXPECT_TRUE(equipping.IsCompletedSuccessfully());
    // The id appears twice because the fake system records the failed attempt too.
    EXPECT_EQ(lureSystem->equipped, (Lines{"f_epic", "f_epic"}));
    EXPECT_EQ(Count(windowScript().trace, "sound.UiElementEquipped"), 1);
    EXPECT_EQ(Count(windowScript().trace, "sound.UiElementClose"), 1);
}

TEST_F(AlbumTest, TheWindowTemplateShowsTheSelectionItsCardsAndTheDetails) {
    // The template has to be registered before Show, which asks for the view by this address.
    Engine::Assets::RegisterTemplate(Views::ZombieAlbumAddress(), [] { return Views::BuildZombieAlbumTemplate(); });
    auto album = std::make_shared<ZombieAlbumViewModel>(context, std::nullopt);
    auto view = Show<Views::ZombieAlbumView>(Views::ZombieAlbumAddress(), album);
    Frame(2);
    auto states = States(view);
    auto texts = Texts(view);
    EXPECT_EQ(states["UpgradeState"], "Normal");
    EXPECT_EQ(texts["Details/Name"], "[f_common2_title]");
    EXPECT_EQ(texts["Details/Threat/Amount"], "1,200");
    EXPECT_EQ(texts["Details/Threat/NextAmount"], "2,400");
    // The argument only carries the card type: callers pass a typed null pointer that is never
    // dereferenced, and decltype recovers the type for the search among the children.
    auto shown = [&view](auto* kind) {
        using Card = std::remove_pointer_t<decltype(kind)>;
        Lines names;
        for (const auto& card : view->sceneObject()->template GetComponentsInChildren<Card>(false))
            names.push_back(card->nameText->text());
        return names;
    };
    EXPECT_EQ(shown(static_cast<Views::LureCardView*>(nullptr)),
              (Lines{"[f_common_title]", "[f_common2_title]", "[f_epic_title]"}));
    EXPECT_EQ(shown(static_cast<Views::LocationCardView*>(nullptr)),
              (Lines{"[forest_title]", "[swamp_title]", "[city_title]"}));
    // The card of f_common2 has an amount of 1 and stays Normal; the other two have 2 and are
    // ready.
    for (const auto& card : view->sceneObject()->GetComponentsInChildren<Views::LureCardView>(false))
        EXPECT_EQ(card->upgradableStateSwitch->CurrentState().value_or("<none>"),
                  card->nameText->text() == "[f_common2_title]" ? "Normal" : "ReadyToUpgrade");
}

TEST_F(AlbumTest, APreyNoLocationHoldsLogsTheErrorAndShowsNothing) {
    // Emptied first because the error messages are compared as a complete list, which must hold
    // this one entry.
    log.sink().Clear();
    auto album = Album("nobody");
    EXPECT_EQ(log.Messages(Engine::LogType::Error), (Lines{"ZombieAlbumViewModel there is no location for zombie nobody"}));
    EXPECT_FALSE(album->SelectedLocation()->Value());
    EXPECT_TRUE(album->Lures()->Value().empty());
    EXPECT_FALSE(album->SelectedPrey()->Value());
    EXPECT_FALSE(album->LureDetails()->Value());
    EXPECT_FALSE(album->CanEquip()->Value());
    // Unlike the selection and the details, which are null here, the carousel exists and is merely
    // empty.
    ASSERT_TRUE(album->Carousel()->Value());
    EXPECT_TRUE(album->Carousel()->Value()->ViewModels()->Value().empty());
}

TEST_F(AlbumTest, TheAlbumsPlainLocationListMakesPlainCards) {
    // The list shares this selection value; it holds the city, the third location, so the card at
    // index 2 is the one marked as selected.
    auto selection = std::make_shared<ZEV::MVVM::ModifiableValue<LocationPtr>>(city);
    auto list = std::make_shared<ViewModels::ZombieAlbumLocationsViewModel>(context, albumLocations->list, selection);
    list->On();
    live.push_back(list);
    const auto& cards = list->ViewModels()->Value();
    ASSERT_EQ(cards.size(), 3u);
    const auto& first = *cards[0];
    // typeid compares the exact type, so a card of a class derived from LocationCardViewModel
    // would fail here, where a cast would let it through.
    EXPECT_EQ(typeid(first), typeid(ViewModels::LocationCardViewModel));
    EXPECT_EQ(cards[2]->SelectedSwitchState()->Value(), "on");
    // These cards show a fixed mark where the album's own list would show the forest's count of 2.
    EXPECT_EQ(cards[0]->NotificationAmount()->Value(), "!");
}

} // namespace
} // namespace Tarsk::Testing
