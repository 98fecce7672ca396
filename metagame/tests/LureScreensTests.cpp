// The location cards and list, and the lure cards and details on the screen kit (the selection list
// under them: LureSelectionListTests.cpp).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "metagame/screens/lures/LocationCardViewModel.h"
#include "metagame/screens/lures/LocationSelectViewModel.h"
#include "metagame/screens/lures/LureCardViewModel.h"
#include "metagame/screens/lures/LureDetailsViewModel.h"
#include "metagame/screens/ranking/RankingScreenView.h"
#include "metagame/systems/events/RankingSystem.h"
#include "metagame/tests/support/screens/LureScreenTest.h"

namespace Tarsk::Testing {
namespace {

using Lines = std::vector<std::string>;
using Availability = Systems::LureUpgradeAvailability;

// Fixture for the location cards. It holds three locations, one partly done, one with nothing to
// collect and one complete but locked, plus a single selection that the cards share. The cards are
// kept in a list so that TearDown can switch off each one a test has made.
class LocationCardTest : public LureScreenTest {
protected:
    void SetUp() override {
        // The base set-up runs first, and the locations are added before the screens start. The
        // two numbers are the collected and the total amount, so forest reads 2/5. The extra true
        // on city makes it the locked one.
        LureScreenTest::SetUp();
        forest = AddLocation("forest", 2, 5);
        swamp = AddLocation("swamp", 0, 0);
        city = AddLocation("city", 3, 3, true);
        StartLureScreens();
        // The selection starts on forest, so a test that needs a visible change has to move to
        // swamp. City is refused on a tap.
        selected = std::make_shared<ZEV::MVVM::ModifiableValue<LocationPtr>>(forest);
    }

    // Makes a card on the shared selection, switches it on and remembers it. A test must not call
    // Off itself on such a card, since TearDown does it.
    std::shared_ptr<ViewModels::LocationCardViewModel> Card(const LocationPtr& model) {
        auto card = std::make_shared<ViewModels::LocationCardViewModel>(context, model, selected);
        card->On();
        cards.push_back(card);
        return card;
    }
    // Fires the card's click with its own model and runs one frame. The task has to complete
    // without an error even when the location is locked: a refusal shows only in the unchanged
    // selection, so callers check that themselves.
    void Tap(const std::shared_ptr<ViewModels::LocationCardViewModel>& card) {
        Engine::Task<> tapping = card->Clicked()->Fire(ZEV::Base::Boxed(card->Model()));
        Frame();
        EXPECT_TRUE(tapping.IsCompletedSuccessfully());
    }
    void TearDown() override {
        // The cards go off before the base fixture is torn down, while the context they were built
        // on is still there.
        for (const auto& card : cards) card->Off();
        LureScreenTest::TearDown();
    }

    LocationPtr forest, swamp, city;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<LocationPtr>> selected;
    std::vector<std::shared_ptr<ViewModels::LocationCardViewModel>> cards;
};

TEST_F(LocationCardTest, ValuesAreTakenFromTheModelAndTheContent) {
    struct Case {
        LocationPtr model;
        std::string name, amount, maxProgress, locked;
        float progress;
    };
    // Forest gives 2 / 5 = 0.4. Swamp has a total of 0, and its progress must come out as 0 and
    // not as the result of a division by zero, yet it counts as complete, just like city with 3/3.
    for (const Case& c : {Case{forest, "[forest_title]", "2/5", "off", "unlock", 0.4f},
                          Case{swamp, "[swamp_title]", "0/0", "on", "unlock", 0.0f},
                          Case{city, "[city_title]", "3/3", "on", "lock", 1.0f}}) {
        SCOPED_TRACE(c.model->Identifier());
        auto card = Card(c.model);
        EXPECT_EQ(card->Name()->Value(), c.name);
        EXPECT_EQ(card->Amount()->Value(), c.amount);
        EXPECT_FLOAT_EQ(card->Progress()->Value(), c.progress);
        EXPECT_EQ(card->MaxProgressSwitchState()->Value(), c.maxProgress);
        EXPECT_EQ(card->LockedSwitchState()->Value(), c.locked);
        EXPECT_EQ(card->Level()->Value(), "[coming_soon]") << "whatever the lock";
        EXPECT_EQ(card->NotificationSwitchState()->Value(), "off");
        EXPECT_EQ(card->NotificationAmount()->Value(), "!");
    }
}

TEST_F(LocationCardTest, TapsSelectUnlockedLocationsAndCardsOfOneIdentifierAreAllOn) {
    auto forestCard = Card(forest);
    auto swampCard = Card(swamp);
    auto cityCard = Card(city);
    // This model is built by hand and is not one of the fixture's locations. It shares only the
    // identifier with forest, which shows that cards compare identifiers and not pointers.
    auto otherForest = Card(std::make_shared<Model::LocationModel>("forest", 0, 0, 0, 0, 0, false));
    EXPECT_EQ(forestCard->SelectedSwitchState()->Value(), "on");
    EXPECT_EQ(otherForest->SelectedSwitchState()->Value(), "on") << "another object, the same identifier";
    EXPECT_EQ(swampCard->SelectedSwitchState()->Value(), "off");

    int heard = 0;
    // The listener counts changes of the selection. It must stay at 0 through the tap on the
    // locked city and the tap on forest, which is selected already.
    selected->AddUpdateListener([&heard](const LocationPtr&) { ++heard; });
    Tap(cityCard);
    EXPECT_EQ(selected->Value(), forest) << "a locked location is refused";
    Tap(forestCard);
    EXPECT_EQ(selected->Value(), forest);
    EXPECT_EQ(heard, 0) << "the selected location set again";
    // The one tap that moves the selection. It must turn the swamp card on and both forest cards
    // off, although those two were not touched.
    Tap(swampCard);
    EXPECT_EQ(selected->Value(), swamp);
    EXPECT_EQ(swampCard->SelectedSwitchState()->Value(), "on");
    EXPECT_EQ(forestCard->SelectedSwitchState()->Value(), "off");
    EXPECT_EQ(otherForest->SelectedSwitchState()->Value(), "off");
}

TEST_F(LocationCardTest, TheListStartsOnTheEquippedLocationAndRefusesALockedOneByIndex) {
    // The equipped location is set before Create, which picks the starting selection from it.
    albumLocations->equipped = "swamp";
    ViewModels::LocationSelectViewModel::Holder holder;
    ViewModels::LocationSelectViewModel::Selected selection;
    std::vector<LocationPtr> made;
    // Create fills both holder and selection. The factory captures selection by reference because
    // the variable is still empty when the lambda is made. It is read only when a card is built,
    // after Create has filled it.
    ViewModels::LocationSelectViewModel::Create(
        context, holder, selection, [&](const LocationPtr& model) {
            made.push_back(model);
            return std::make_shared<ViewModels::LocationCardViewModel>(context, model, selection);
        });
    auto list = holder->Value();
    EXPECT_EQ(selection->Value(), swamp);
    list->On();
    EXPECT_TRUE(made.empty()) << "cards are made at the first read";
    // Reading the index is what builds the cards. Swamp is second of forest, swamp and city, hence
    // 1.
    EXPECT_EQ(list->SelectedIndex()->Value(), 1);
    EXPECT_EQ(made, (std::vector<LocationPtr>{forest, swamp, city})) << "the location system's order";

    // Index 2 is city. As with a tap, the command completes normally and the selection just stays
    // where it was.
    Engine::Task<> settling = list->SelectElementWithIndex()->Fire(ZEV::Base::Boxed(2));
    Frame();
    EXPECT_TRUE(settling.IsCompletedSuccessfully());
    EXPECT_EQ(selection->Value(), swamp) << "a flick settling on the locked city";
    list->Off();
}

TEST_F(LocationCardTest, AListWithoutAFactoryMakesPlainCardsOnItsSelection) {
    auto list = std::make_shared<ViewModels::LocationSelectViewModel>(context, std::vector<LocationPtr>{forest, swamp}, selected);
    list->On();
    // The size is asserted, not just expected, because the lines below index into the list.
    const auto& cardList = list->ViewModels()->Value();
    ASSERT_EQ(cardList.size(), 2u);
    // Binding the card to a reference lets typeid report its dynamic type, so a subclass made by
    // default would fail the comparison.
    const auto& first = *cardList[0];
    EXPECT_EQ(typeid(first), typeid(ViewModels::LocationCardViewModel));
    EXPECT_EQ(cardList[1]->Model(), swamp);
    // The selection is moved from outside the list, and the card must follow it with no tap or
    // index command involved.
    selected->Setup(swamp);
    EXPECT_EQ(cardList[1]->SelectedSwitchState()->Value(), "on");
    list->Off();
}

// The packed content's rarity table and the scenario's wallet, on the kit's prey.
class LureCardTest : public LureScreenTest {
protected:
    void SetUp() override {
        LureScreenTest::SetUp();
        AddLocation("forest", 0, 3);
        // The earlier hook is copied and called from inside the new one, so its systems are still
        // added. Capturing it by value matters: going through the member would make the new hook
        // call itself without end.
        auto screenSystems = moreSystems;
        moreSystems = [screenSystems](TestContext& c) {
            screenSystems(c);
            // The ranking window these panels open asks for its ranking.
            c.Add<Systems::IRankingSystem>(std::make_shared<Systems::RankingSystem>());
        };
        // Starts after the hook is in place, so that the ranking system is among the systems
        // registered.
        StartLureScreens();
    }
    void TearDown() override {
        for (const auto& model : shown) model->Off();
        LureScreenTest::TearDown();
    }
    // Switches a view model on and keeps it for TearDown, then hands back the same pointer with
    // its own type. Cards and details both go through here.
    template <class T> std::shared_ptr<T> Live(std::shared_ptr<T> model) {
        model->On();
        shown.push_back(model);
        return model;
    }
    // Without a selection argument the card gets a null pointer, which is a supported case: the
    // card works with no selection to follow.
    std::shared_ptr<ViewModels::LureCardViewModel> Card(const LurePtr& lure, const std::shared_ptr<ZEV::MVVM::ModifiableValue<LurePtr>>& selection = {}) {
        return Live(std::make_shared<ViewModels::LureCardViewModel>(context, lure, selection));
    }

    // Held by the base type, so that cards and details can share one list.
    std::vector<std::shared_ptr<ZEV::MVVM::ViewModel>> shown;
};

TEST_F(LureCardTest, TheUpgradeStateFollowsTheAvailabilityAndTheSelection) {
    struct Case {
        const char* name;
        int level, amount;
        Availability availability;
        bool selected;
        const char* state;
    };
    const Case cases[] = {
        {"never collected", 0, 0, Availability::None, false, "Blocked"},
        {"too few copies", 1, 1, Availability::NotEnoughAmount, true, "Normal"},
        {"no money, selected", 2, 3, Availability::NoMoney, true, "NoMoney"},
        {"no money, another card selected", 2, 3, Availability::NoMoney, false, "ReadyToUpgrade"},
        {"available, selected", 1, 2, Availability::Available, true, "Upgrade"},
        {"available, another card selected", 1, 2, Availability::Available, false, "ReadyToUpgrade"},
        {"last level", 3, 9, Availability::MaxLevel, true, "MaxLevel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto lure = Lure("f_common", c.level, c.amount);
        // Checks the row's own set-up first. If the level, the amount or the wallet no longer give
        // this availability, the test stops here and doesn't blame the card.
        ASSERT_EQ(lure->GetUpgradeAvailability(context), c.availability);
        // An unselected card is tested with another lure selected, not with an empty selection.
        auto selection = std::make_shared<ZEV::MVVM::ModifiableValue<LurePtr>>(c.selected ? lure : Lure("f_epic", 1, 1));
        auto card = Card(lure, selection);
        EXPECT_EQ(card->UpgradeStateSwitch()->Value(), c.state);
        // CanUpgrade depends on the availability alone. A lure without enough money shows
        // ReadyToUpgrade while another is selected, yet it can't be upgraded; an available one
        // can, selected or not.
        EXPECT_EQ(card->CanUpgrade()->Value(), c.availability == Availability::Available);
    }
}

TEST_F(LureCardTest, AMoveOfTheSelectionTurnsTheStateOfTheCards) {
    auto common = Lure("f_common", 1, 2);
    auto epic = Lure("f_epic", 1, 2);
    auto selection = std::make_shared<ZEV::MVVM::ModifiableValue<LurePtr>>(common);
    auto commonCard = Card(common, selection);
    auto epicCard = Card(epic, selection);
    EXPECT_EQ(commonCard->UpgradeStateSwitch()->Value(), "Upgrade");
    EXPECT_EQ(epicCard->UpgradeStateSwitch()->Value(), "ReadyToUpgrade");
    // Neither lure changes here. One move of the selection has to update both cards, the one
    // losing it and the one gaining it.
    selection->Setup(epic);
    EXPECT_EQ(commonCard->UpgradeStateSwitch()->Value(), "ReadyToUpgrade");
    EXPECT_EQ(epicCard->UpgradeStateSwitch()->Value(), "Upgrade");
}

TEST_F(LureCardTest, TextsMarksAndProgress) {
    // Level 1 with one copy of the two needed, which gives the text 1/2 and a fill of 0.5 below.
    auto lure = Lure("c_mythic", 1, 1);
    lure->SetNew(true);
    player->ChangeLure("c_mythic");
    auto card = Card(lure);
    EXPECT_EQ(card->Name()->Value(), "[c_mythic_title]");
    EXPECT_EQ(card->Rarity()->Value(), "[MYTHIC]");
    EXPECT_EQ(card->ColorStateSwitch()->Value(), "mythical");
    EXPECT_EQ(card->Level()->Value(), "[level] 1");
    EXPECT_EQ(card->UpgradeXpReward()->Value(), "+ 7 XP");
    EXPECT_EQ(card->AmountFill()->Value()->Text()->Value(), "1/2");
    EXPECT_FLOAT_EQ(card->AmountFill()->Value()->Progress()->Value(), 0.5f);
    // Asserted because the price can be null, and the next line reads through it.
    ASSERT_TRUE(card->UpgradeCost()->Value());
    EXPECT_EQ(card->UpgradeCost()->Value()->Text()->Value(), "100");
    EXPECT_EQ(card->NewStateSwitch()->Value(), "on");
    EXPECT_EQ(card->EquippedStateSwitch()->Value(), "on");

    // The lure is changed after the card is on, so these checks cover live updates. At level 3 the
    // needed amount is 0, and the fill must be 0 and not 4 divided by 0.
    lure->ChangeLevel(3);
    lure->ChangeAmount(4);
    EXPECT_EQ(card->Level()->Value(), "[level] 3");
    EXPECT_EQ(card->AmountFill()->Value()->Text()->Value(), "4/0") << "the last level needs none";
    EXPECT_FLOAT_EQ(card->AmountFill()->Value()->Progress()->Value(), 0.0f);
    EXPECT_EQ(card->UpgradeStateSwitch()->Value(), "MaxLevel");
    player->ChangeLure("f_common");
    EXPECT_EQ(card->EquippedStateSwitch()->Value(), "off");
}

TEST_F(LureCardTest, ALureNeverCollectedShowsNoNewMarkAndNoPrice) {
    auto lure = Lure("s_rare", 0, 0);
    // The new flag is set from the start, but the card hides it while the level is 0.
    lure->SetNew(true);
    auto card = Card(lure);
    EXPECT_EQ(card->UpgradeStateSwitch()->Value(), "Blocked");
    EXPECT_EQ(card->NewStateSwitch()->Value(), "off");
    // A lure at level 0 has no price object at all, as opposed to a price of zero.
    EXPECT_FALSE(card->UpgradeCost()->Value());
    // Only the level changes. The flag set earlier is still there and becomes visible.
    lure->ChangeLevel(1);
    EXPECT_EQ(card->NewStateSwitch()->Value(), "on") << "collected at last";
}

TEST_F(LureCardTest, TheColourStateOfEachRarityAndAWrongOne) {
    Content::Model::Animals::PreyContentModel prey;
    const std::pair<Rarity, const char*> rarities[] = {{Rarity::COMMON, "common"}, {Rarity::RARE, "rare"},
                                                       {Rarity::EPIC, "epic"},     {Rarity::MYTHIC, "mythical"},
                                                       {Rarity::LEGENDARY, "legendary"}};
    for (const auto& [rarity, state] : rarities) {
        prey.rarity = rarity;
        EXPECT_EQ(ViewModels::LureCardViewModel::GetColorState(prey), state);
    }
    // A value outside the five rarities above must raise an exception that names the number, and
    // not fall back to some colour.
    prey.rarity = static_cast<Rarity>(5);
    try {
        ViewModels::LureCardViewModel::GetColorState(prey);
        // Reached only if nothing was thrown. Without it the test would pass silently in that
        // case.
        ADD_FAILURE() << "no failure";
    } catch (const Engine::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Wrong rarity: 5");
    }
}

TEST_F(LureCardTest, AnUpgradeRaisesTheEventOnlyWhenItSucceeds) {
    auto lure = Lure("f_common", 1, 2);
    auto card = Card(lure);
    int upgrades = 0;
    card->OnCardUpgrade.Add([&upgrades] { ++upgrades; });
    // Drops whatever was traced during set-up, so that the comparison below sees only the two
    // upgrade attempts.
    windowScript().trace.clear();

    lureSystem->fail = true;
    Engine::Task<> failing = card->UpgradeCommand()->Fire(ZEV::Base::Boxed(lure));
    Frame();
    // The error stays in the task and doesn't escape from Frame. The event must not have been
    // raised.
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_EQ(upgrades, 0);

    lureSystem->fail = false;
    Engine::Task<> upgrading = card->UpgradeCommand()->Fire(ZEV::Base::Boxed(lure));
    Frame();
    EXPECT_TRUE(upgrading.IsCompletedSuccessfully());
    EXPECT_EQ(upgrades, 1);
    // Both attempts reach the lure system, and the sound is played for the failed one too. Only
    // the event tells success from failure.
    EXPECT_EQ(lureSystem->upgraded, (Lines{"f_common", "f_common"}));
    EXPECT_EQ(windowScript().trace, (Lines{"sound.UiElementUpgraded", "sound.UiElementUpgraded"}));

    Engine::Task<> tooltip = card->ShowTooltipCommand()->Fire(ZEV::Base::Boxed());
    Frame();
    // The tooltip's name is built from the lure's identifier.
    EXPECT_EQ(tooltips->shown, (Lines{"f_common_tooltip"}));
}

TEST_F(LureCardTest, TheDetailsShowTheStatsOfThisLevelAndTheNext) {
    // Level 2 is the last but one, so each stat still has a different next value to show.
    auto lure = Lure("f_epic", 2, 1);
    auto details = Live(std::make_shared<ViewModels::LureDetailsViewModel>(context, lure, player));
    EXPECT_EQ(details->Name()->Value(), "[f_epic_title]");
    EXPECT_EQ(details->Description()->Value(), "[f_epic_desc]");
    EXPECT_EQ(details->Level()->Value(), "[level] 2");
    EXPECT_EQ(details->Amount()->Value(), "1");
    EXPECT_EQ(details->BestScore(), "") << "never hunted";
    struct Stat {
        std::shared_ptr<ViewModels::LureDetailsSingleStatViewModel> model;
        const char *name, *unit, *now, *next, *last;
    };
    for (const Stat& s : {Stat{details->Threat(), "[album_threat]", "[pts]", "2,400", "3,600", "3,600"},
                          Stat{details->Spawn(), "[album_spawn]", "%", "0.50", "0.75", "0.75"},
                          Stat{details->Hp(), "[album_hp]", "[pts]", "60", "70", "70"}}) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.model->NameText(), s.name);
        EXPECT_EQ(s.model->UnitText(), s.unit);
        EXPECT_EQ(s.model->AmountText()->Value(), s.now);
        EXPECT_EQ(s.model->NextAmountText()->Value(), s.next);
        EXPECT_EQ(s.model->UpgradeStateSwitch()->Value(), "Normal");
    }
    lure->ChangeLevel(3);
    // At level 3 there is no next level, and the next value repeats the current one.
    for (const auto& stat : {details->Threat(), details->Spawn(), details->Hp()})
        EXPECT_EQ(stat->AmountText()->Value(), stat->NextAmountText()->Value()) << "the last level";
    // The equality above would also hold if neither text had moved, so one value is checked
    // outright: 2,400 has become 3,600.
    EXPECT_EQ(details->Threat()->AmountText()->Value(), "3,600");
}

TEST_F(LureCardTest, TheDetailsShowTheBestScoreAndOpenThePreysRanking) {
    // The record is stored before the details are built, as the best score is read from the
    // player. It is shown without a thousands separator, unlike the stats.
    player->UpdatePreyRecord(Record("f_common", 12345, 2));
    auto details = Live(std::make_shared<ViewModels::LureDetailsViewModel>(context, Lure("f_common", 1, 2), player));
    EXPECT_EQ(details->BestScore(), "12345");

    Engine::Task<> opening = details->BestKillViewModel()->Clicked()->Fire(ZEV::Base::Boxed());
    // Opening a window may take more than one frame, so this runs until the task is done and
    // doesn't count on a single Frame.
    ASSERT_TRUE(RunUntil([&] { return opening.IsCompleted(); }));
    EXPECT_TRUE(opening.IsCompletedSuccessfully());
    auto rankings = OpenedModels<Code::Metagame::States::RankingScreen::RankingScreenViewModel>();
    ASSERT_EQ(rankings.size(), 1u);
    // The ranking is opened for the prey alone, with no location set.
    EXPECT_EQ(rankings[0]->LocationId(), std::nullopt);
    EXPECT_EQ(rankings[0]->PreyId(), std::optional<std::string>("f_common"));
    // The model alone isn't enough: exactly one window of the view must be open as well.
    EXPECT_EQ(Windows<Code::Metagame::States::RankingScreen::RankingScreenView>().size(), 1u);

    Engine::Task<> tooltip = details->ShowTooltipCommand()->Fire(ZEV::Base::Boxed());
    Frame();
    // Unlike the tooltip of a card, this one has a fixed name that doesn't depend on the lure.
    EXPECT_EQ(tooltips->shown, (Lines{"zomibe_info_panel_tooltip"}));
}

} // namespace
} // namespace Tarsk::Testing

