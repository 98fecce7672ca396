// The weapon screens: location cards and strip, trait rows and their flows, the trait reroll window on
// the virtual clock, the trait target window and prey-token panel, and the weapon window with its
// stats.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Exceptions.h"
#include "game/player/PlayerModel.h"
#include "metagame/screens/weapons/WeaponLocationCardView.h"
#include "metagame/screens/weapons/WeaponLocationSelectViewModel.h"
#include "metagame/screens/weapons/WeaponStatsViewModel.h"
#include "metagame/screens/weapons/WeaponTraitPreyTokenViewModel.h"
#include "metagame/screens/weapons/WeaponTraitRerollChancesViewModel.h"
#include "metagame/screens/weapons/WeaponTraitTexts.h"
#include "metagame/screens/weapons/WeaponTraitView.h"
#include "metagame/screens/weapons/WeaponTraitViewModel.h"
#include "metagame/screens/weapons/WeaponWindowView.h"
#include "metagame/tests/support/screens/WeaponScreenTest.h"

namespace Tarsk::Testing {
namespace {

using namespace ViewModels;
using Views::WeaponTraitRerollView;
using Views::WeaponTraitSelectTargetView;

class WeaponScreensTest : public WeaponScreenTest {
protected:
    using Selection = WeaponTraitViewModel::SelectedTrait;

    // Makes a row for the rifle and switches it on, which it needs in order to follow later
    // changes. Rows made in one test share the fixture's selection, so choosing a trait in one is
    // seen by the others.
    std::shared_ptr<WeaponTraitViewModel> Row(const std::string& traitId) {
        auto row = std::make_shared<WeaponTraitViewModel>(context, Rifle(), traitId, selection);
        row->On();
        return row;
    }
    // The reroll window's view and model, opened through the window system.
    Engine::Ref<WeaponTraitRerollView> OpenReroll(const std::string& traitId, bool isUnlock) {
        // The model is also kept in the fixture, because the tests press Reroll on the model and
        // read the outcome from the view. No prey is given, so these windows are for traits
        // without a target.
        auto model = std::make_shared<WeaponTraitRerollViewModel>(context, Rifle(), traitId, std::nullopt, isUnlock);
        rerollModel = model;
        auto opening = windows->OverlayWindow<WeaponTraitRerollView>(model);
        EXPECT_TRUE(RunUntil([&] { return opening.IsCompleted(); }));
        Frame(2);
        return opening.Result();
    }
    static std::string StateOf(const Engine::Ref<Views::StateSwitch::TarskStateSwitch>& s) {
        return s->CurrentState().value_or("<none>");
    }
    // Changes the player first and then dispatches the signal by hand. The signal carries the new
    // total, not the amount added: with 3 tokens held, giving 2 announces 5.
    void GiveTokens(const std::string& tokenId, int amount) {
        player->AddPreyToken(tokenId, amount);
        context->Signals().Get<Model::PlayerCurrencyAmountChanged>()->Dispatch(::PREY_TOKEN, tokenId,
                                                                              player->GetPreyTokenAmount(tokenId));
    }

    std::shared_ptr<WeaponTraitRerollViewModel> rerollModel;
    // The selected trait id, empty at first. It belongs to the fixture and not to a row, so it
    // outlives the rows and can be preset or cleared between them.
    Selection selection = std::make_shared<ZEV::MVVM::ModifiableValue<std::optional<std::string>>>();
};

// ---- Location cards and the strip ----

TEST_F(WeaponScreensTest, CardsCountTheWeaponsTraitsAndFollowTheirOwnTokenOnly) {
    auto forest = AddWeaponLocation("forest", 2, 5);
    auto city = AddWeaponLocation("city", 0, 0);
    StartWeaponScreens();
    player->AddWeaponToken("rifle_token", 12);
    auto strip = std::make_shared<WeaponLocationSelectViewModel>(context);
    strip->On();
    const auto cards = strip->ViewModels()->Value();
    ASSERT_EQ(cards.size(), 2u);
    const auto& card = cards[0];
    EXPECT_EQ(card->Amount()->Value(), "2/5");
    // 2 unlocked of 5 traits gives 2 / 5 = 0.4. The city's 0 of 0 would be a division by zero, so
    // it has to be treated as 0.
    EXPECT_FLOAT_EQ(card->Progress()->Value(), 0.4f);
    EXPECT_EQ(cards[1]->Amount()->Value(), "0/0");
    EXPECT_FLOAT_EQ(cards[1]->Progress()->Value(), 0.0f) << "no traits: nothing to fill, no NaN";
    EXPECT_EQ(card->WeaponTokens()->Value(), "x12");
    EXPECT_EQ(card->TokenId(), std::optional<std::string>("rifle_token"));

    auto tokens = context->Signals().Get<Model::PlayerWeaponTokenAmountChanged>();
    tokens->Dispatch("shotgun_token", 3);
    EXPECT_EQ(card->WeaponTokens()->Value(), "x12") << "another token's signal";
    // The player still holds the 12 tokens added above, yet the card shows x0: on a signal it
    // takes the amount that was sent and does not ask the player again.
    tokens->Dispatch("rifle_token", 0);
    EXPECT_EQ(card->WeaponTokens()->Value(), "x0");

    // Raising the count on the location itself updates text and bar of the existing card: 3 of 5,
    // or 0.6.
    forest->SetUnlockedWeaponTraitAmount(3);
    EXPECT_EQ(card->Amount()->Value(), "3/5");
    EXPECT_FLOAT_EQ(card->Progress()->Value(), 0.6f);
    (void)city;
}

TEST_F(WeaponScreensTest, TheBadgeTellsOfAnAffordableTraitOnlyOnUnlockedLocations) {
    // Three cases for the badge: the forest is unlocked with an affordable trait, the swamp has
    // one too but is itself locked by the last argument, and the city's weapon is one the player
    // lacks.
    AddWeaponLocation("forest", 0, 4);
    AddWeaponLocation("swamp", 0, 2, true);
    AddWeaponLocation("city", 0, 0);
    // Set before the strip is created, because the strip picks its first selection from it. The
    // swamp was added second, hence index 1.
    albumLocations->equipped = "swamp";
    StartWeaponScreens();
    auto strip = std::make_shared<WeaponLocationSelectViewModel>(context);
    strip->On();
    EXPECT_EQ(strip->Selected()->Value()->Identifier(), "swamp") << "opens on the equipped lure's location";
    EXPECT_EQ(strip->SelectedIndex()->Value(), 1);
    const auto cards = strip->ViewModels()->Value();
    EXPECT_EQ(cards[0]->NotificationSwitchState()->Value(), "on") << "the rifle's first locked trait costs 100 SC";
    EXPECT_EQ(cards[1]->NotificationSwitchState()->Value(), "off") << "locked, though its first trait is affordable";
    EXPECT_EQ(cards[2]->NotificationSwitchState()->Value(), "off") << "the player has no bow";
}

// ---- Trait rows ----

TEST_F(WeaponScreensTest, RowStatesFollowTheLockTheParentTheLevelAndTheExpansion) {
    // One line of the table: the traits already unlocked, the weapon level and the number of taps
    // go in, and the row's five switch states come out.
    struct Case {
        const char* name;
        const char* trait;
        std::vector<const char*> unlocked;
        int level;
        int taps;
        const char* state;
        const char* lockState;
        const char* canUnlock;
        const char* canReroll;
        const char* selected;
    };
    // The child trait depends on t_dmg and on weapon level 5. Without the parent it is fully
    // locked and a tap does nothing. With the parent at level 4 it can be selected but stays
    // collapsed, as there is nothing to buy yet; at level 5 the same tap expands it to its
    // requirements.
    const std::vector<Case> cases{
        {"both locked: inert", "t_child", {}, 10, 1, "collapsed", "lock", "off", "off", "off"},
        {"unlockable", "t_dmg", {}, 1, 1, "onlyRequirements", "unlock", "on", "off", "on"},
        {"tapped again", "t_dmg", {}, 1, 2, "collapsed", "unlock", "on", "off", "off"},
        {"unlockable for a prey", "t_prey", {}, 1, 1, "bothRequirements", "unlock", "on", "off", "on"},
        {"unlocked", "t_dmg", {"t_dmg"}, 1, 1, "collapsed", "unlock", "off", "on", "on"},
        {"unlocked for a prey", "t_prey", {"t_prey"}, 1, 1, "onlyTokens", "unlock", "off", "on", "on"},
        {"level too low", "t_child", {"t_dmg"}, 4, 1, "collapsed", "unlock", "off", "off", "on"},
        {"level reached", "t_child", {"t_dmg"}, 5, 1, "onlyRequirements", "unlock", "on", "off", "on"},
    };
    StartWeaponScreens();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Weapon, stored traits and level are set up anew for each case, so a line of the table
        // can be read on its own.
        player->AddWeapon(content->GetWeaponContentModel("rifle"));
        for (const char* trait : c.unlocked)
            Store(trait, 15);
        SetLevel(c.level);
        // Taps toggle the shared selection, so one left over would turn the result round. The
        // second case leaves t_dmg selected; without this reset, the two taps of the third would
        // end with it selected again and not off.
        selection->Setup(std::nullopt);
        auto row = Row(c.trait);
        // Reading the sounds also empties the record, so the count at the end of the loop covers
        // this case's taps alone.
        Sounds();
        for (int i = 0; i < c.taps; ++i)
            ASSERT_TRUE(FireNow(row->Clicked()).IsCompletedSuccessfully());
        EXPECT_EQ(row->State()->Value(), c.state);
        EXPECT_EQ(row->LockState()->Value(), c.lockState);
        EXPECT_EQ(row->CanUnlock()->Value(), c.canUnlock);
        EXPECT_EQ(row->CanReroll()->Value(), c.canReroll);
        EXPECT_EQ(row->Selected()->Value(), c.selected);
        // One sound per tap, also for the tap that collapses the row, and none for a locked row.
        // The state is wrapped in a string because comparing two char pointers would compare
        // addresses.
        EXPECT_EQ(Sounds().size(), std::string(c.lockState) == "lock" ? 0u : static_cast<std::size_t>(c.taps));
    }
}

TEST_F(WeaponScreensTest, RowsFollowTheLevelAndTheWeaponWhileOn) {
    StartWeaponScreens();
    SetLevel(4);
    Store("t_dmg", 15);
    // Selected in advance, so the row has to expand by itself when level 5 makes it unlockable,
    // with no tap in between.
    selection->Setup(std::string("t_child"));
    auto row = Row("t_child");
    EXPECT_EQ(row->CanUnlock()->Value(), "off");
    EXPECT_EQ(row->State()->Value(), "collapsed");
    SetLevel(5);
    EXPECT_EQ(row->CanUnlock()->Value(), "on");
    EXPECT_EQ(row->State()->Value(), "onlyRequirements");

    // Stored values must reach a row that already exists. For this trait 15 is bronze and 35 is
    // gold, and the text and the level change together.
    auto damage = Row("t_dmg");
    EXPECT_EQ(damage->Level()->Value(), "bronze");
    EXPECT_EQ(damage->Value()->Value(), "15.0%");
    Store("t_dmg", 35);
    EXPECT_EQ(damage->Level()->Value(), "gold");
    EXPECT_EQ(damage->Value()->Value(), "35.0%");
}

TEST_F(WeaponScreensTest, ValuesLevelsAndTooltips) {
    StartWeaponScreens();
    // A trait not yet unlocked shows an empty value and the neutral level, not a zero.
    auto locked = Row("t_pm");
    EXPECT_EQ(locked->Value()->Value(), "");
    EXPECT_EQ(locked->Level()->Value(), "normal");
    Store("t_pm", 125);
    EXPECT_EQ(locked->Value()->Value(), "12.5%") << "per mille, shown divided by 10";
    Store("t_dmg", 12.5f);
    EXPECT_EQ(Row("t_dmg")->Value()->Value(), "12.5%") << "a percent trait as stored";

    EXPECT_EQ(WeaponTraitTexts::LevelName(3), "gold");
    // Gold is level 3, so -1 and 4 lie just outside the range at either end. Both must throw and
    // not return some fallback name.
    for (int wrong : {-1, 4}) {
        try {
            WeaponTraitTexts::LevelName(wrong);
            // Reached only when nothing was thrown, which would otherwise pass unnoticed. An
            // exception of another type is not caught here and fails the test as well.
            ADD_FAILURE() << wrong << " is no level";
        } catch (const Engine::ArgumentException& e) {
            EXPECT_STREQ(e.what(), "Wrong level");
        }
    }

    auto row = Row("t_dmg");
    ASSERT_TRUE(FireNow(row->TooltipCommand()).IsCompletedSuccessfully());
    ASSERT_TRUE(FireNow(row->UnlockTooltipCommand()).IsCompletedSuccessfully());
    // The first id is made up for the weapon and trait of this row, while the second names
    // neither.
    EXPECT_EQ(tooltips->shown, (std::vector<std::string>{"rifle_t_dmg_tooltip", "weapon_trait_unlock_tooltip"}));
}

// ---- Trait flows ----

TEST_F(WeaponScreensTest, APreySpecificUnlockGoesThroughTheTargetWindow) {
    StartWeaponScreens();
    auto row = Row("t_prey");
    // For a trait aimed at a prey the row's command merely opens the target window. It completes
    // without an unlock having been requested, since the prey is not known yet.
    auto unlocking = FireNow(row->Unlock());
    EXPECT_TRUE(RunUntil([&] { return unlocking.IsCompleted(); }));
    unlocking.Result();
    const auto targets = OpenedModels<WeaponTraitSelectTargetViewModel>();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_TRUE(targets[0]->IsUnlock());
    EXPECT_EQ(targets[0]->TraitId(), "t_prey");
    EXPECT_TRUE(weaponSystem->calls.empty()) << "the target window unlocks, for the prey picked";
}

TEST_F(WeaponScreensTest, AnUnlockOpensTheRerollWindowOnlyWhenItHappenedAndClaimsEitherWay) {
    StartWeaponScreens();
    // The parent is stored, so the level is the one thing that refuses the child trait here.
    SetLevel(1);
    Store("t_dmg", 15);
    auto refused = Row("t_child");  // level 5 needed
    auto failing = FireNow(refused->Unlock());
    EXPECT_TRUE(RunUntil([&] { return failing.IsCompleted(); }));
    failing.Result();
    // The "-" stands where a prey id would be. The claim follows even a refused unlock, but no
    // reroll window opens.
    EXPECT_EQ(weaponSystem->calls, (std::vector<std::string>{"unlock t_child -", "claim"}));
    EXPECT_TRUE(OpenedModels<WeaponTraitRerollViewModel>().empty());

    weaponSystem->calls.clear();
    auto row = Row("t_pm");
    // Fired first and answered afterwards, because the reply needs a request that is already out.
    // The command stays pending in between.
    auto unlocking = FireNow(row->Unlock());
    ::UnlockWeaponTraitReply reply;
    // A per mille trait: the 150 of the reply appears on the row as 15.0%.
    reply.set_value(150);
    Answer<::UnlockWeaponTraitRequest>(reply);
    EXPECT_TRUE(RunUntil([&] { return unlocking.IsCompleted(); }));
    unlocking.Result();
    EXPECT_EQ(weaponSystem->calls, (std::vector<std::string>{"unlock t_pm -", "claim"}));
    const auto rerolls = OpenedModels<WeaponTraitRerollViewModel>();
    ASSERT_EQ(rerolls.size(), 1u);
    EXPECT_TRUE(rerolls[0]->IsUnlock());
    EXPECT_EQ(row->Value()->Value(), "15.0%");
}

TEST_F(WeaponScreensTest, AFailingUnlockReleasesTheRowAndReachesTheFailures) {
    StartWeaponScreens();
    auto row = Row("t_dmg");
    auto unlocking = FireNow(row->Unlock());
    EXPECT_FALSE(row->Unlock()->CanFire()) << "blocking while the request is out";
    Fail<::UnlockWeaponTraitRequest>();
    EXPECT_TRUE(RunUntil([&] { return unlocking.IsCompleted(); }));
    // The failure has to stay visible on the command's task, while the row itself becomes usable
    // again. Losing either would leave a silent error or a button that is dead for good.
    EXPECT_TRUE(unlocking.IsFaulted());
    EXPECT_TRUE(row->Unlock()->CanFire());
    EXPECT_EQ(weaponSystem->calls, (std::vector<std::string>{"unlock t_dmg -"})) << "no claim after a failure";
    EXPECT_TRUE(OpenedModels<WeaponTraitRerollViewModel>().empty());
    EXPECT_EQ(row->Value()->Value(), "");
}

TEST_F(WeaponScreensTest, AnUnpaidRerollSendsNothingAndPlaysNothing) {
    StartWeaponScreens();
    Store("t_dmg", 15);
    // Adds the negative of the balance, which leaves exactly 0 whatever the fixture started with.
    player->AddSoftCurrency(-player->GetSoftCurrencyAmount());
    auto view = OpenReroll("t_dmg", false);
    ASSERT_TRUE(view);
    auto rerolling = FireNow(rerollModel->Reroll());
    EXPECT_TRUE(RunUntil([&] { return rerolling.IsCompleted(); }));
    rerolling.Result();
    // The weapon system was asked, but the missing currency stopped the reroll there: no request
    // went to the client, and the animation stays idle.
    EXPECT_EQ(weaponSystem->calls, (std::vector<std::string>{"reroll t_dmg -"}));
    EXPECT_TRUE(client->SentOf<::RerollWeaponTraitRequest>().empty());
    EXPECT_EQ(StateOf(view->animationState), "idle");
    EXPECT_EQ(view->valueChangeCount, 1);
}

// ---- The reroll window ----

TEST_F(WeaponScreensTest, ARerollSpinsOnPressAndShowsEachResult) {
    StartWeaponScreens();
    Store("t_dmg", 15);
    auto view = OpenReroll("t_dmg", false);
    ASSERT_TRUE(view);
    // Lets the virtual clock run well past the length of a spin, so one that started by itself
    // would show.
    Seconds(2);
    EXPECT_EQ(StateOf(view->animationState), "idle") << "nothing spins until pressed";
    EXPECT_EQ(StateOf(view->arrowSwitch), "default");
    EXPECT_EQ(StateOf(view->textLevel), "bronze");
    Sounds();

    // Presses Reroll and answers the request. The command is complete once the reply is in, while
    // the spin still runs on the clock; the checks after it look at the window in mid-spin.
    auto roll = [&](double value) {
        auto rerolling = FireNow(rerollModel->Reroll());
        ::RerollWeaponTraitReply reply;
        reply.set_value(value);
        Answer<::RerollWeaponTraitRequest>(reply);
        EXPECT_TRUE(rerolling.IsCompleted());
    };
    struct Step {
        double value;
        const char* arrows;
        const char* level;
    };
    // The arrow compares each result with the one before: 15 to 25 and 25 to 35 are higher, 35 to
    // 35 shows no arrow, and 35 to 12 is lower. The order of the steps therefore matters.
    for (const Step& step : {Step{25, "isHigher", "silver"}, Step{35, "isHigher", "gold"}, Step{35, "default", "gold"},
                             Step{12, "isLower", "bronze"}}) {
        SCOPED_TRACE(step.value);
        roll(step.value);
        EXPECT_EQ(StateOf(view->animationState), "active");
        EXPECT_EQ(StateOf(view->arrowSwitch), "default") << "reset at the start of the roll";
        EXPECT_EQ(StateOf(view->textLevel), "normal") << "during the spin";
        // At 0.9 seconds the spin must still be hiding the level, and at 1.1 it must be over,
        // which brackets its end without fixing it to a frame.
        Seconds(0.9f);
        EXPECT_EQ(StateOf(view->textLevel), "normal");
        Seconds(0.2f);
        EXPECT_EQ(StateOf(view->animationState), "idle");
        EXPECT_EQ(StateOf(view->arrowSwitch), step.arrows);
        EXPECT_EQ(StateOf(view->textLevel), step.level);
        EXPECT_EQ(StateOf(view->iconLevel), step.level);
    }
    // Two sounds for each of the four rolls, one at the start and one at the result. The roll that
    // brought the same value again plays both too.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sound.TraitRoll", "sound.TraitRolled", "sound.TraitRoll",
                                                  "sound.TraitRolled", "sound.TraitRoll", "sound.TraitRolled",
                                                  "sound.TraitRoll", "sound.TraitRolled"}));
}

TEST_F(WeaponScreensTest, AfterAnUnlockTheWindowSpinsOnceByItself) {
    StartWeaponScreens();
    // Stored before the window opens, as after a real unlock. The silver value is thus known from
    // the start, and the window has to hold it back until the spin ends.
    Store("t_dmg", 25);
    auto view = OpenReroll("t_dmg", true);
    ASSERT_TRUE(view);
    EXPECT_EQ(StateOf(view->animationState), "active") << "the strip was set up";
    EXPECT_EQ(StateOf(view->iconLevel), "bronze") << "for the time of the spin";
    Seconds(1.1f);
    EXPECT_EQ(StateOf(view->animationState), "idle");
    EXPECT_EQ(StateOf(view->arrowSwitch), "isHigher") << "from nothing to the rolled value";
    EXPECT_EQ(StateOf(view->iconLevel), "silver");
    // Long enough for a second spin to have begun, had the automatic one been repeated.
    Seconds(2);
    EXPECT_EQ(StateOf(view->animationState), "idle") << "once only";
}

TEST_F(WeaponScreensTest, FakeValuesLieInTheTiersRangeAndSpareTextsStayEmpty) {
    StartWeaponScreens();
    Store("t_pm", 150);
    auto view = OpenReroll("t_pm", false);
    ASSERT_TRUE(view);
    // A t_pm value of 150 is 15%, which lies in the bronze tier of 10% to 20%. The made-up values
    // that roll past must come from the same range.
    const auto fakes = rerollModel->FakeValues()->Value();
    ASSERT_EQ(fakes.size(), 5u);
    for (const auto& text : fakes) {
        ASSERT_EQ(text.back(), '%');
        const float shown = std::stof(text.substr(0, text.size() - 1));
        EXPECT_GE(shown, 10.0f) << text;
        EXPECT_LE(shown, 20.0f) << text;
    }
    // Gives the view seven labels for five values, to see what becomes of those left over.
    for (int i = 0; i < 2; ++i)
        view->fakeValues.push_back(Engine::SceneObject::CreateUI("Extra", view->transform())->AddComponent<Engine::TextLabel>());
    // Marks the labels, so that one the next refresh fails to touch shows "old" and cannot pass as
    // empty.
    for (const auto& label : view->fakeValues)
        label->SetText("old");
    Store("t_pm", 160);
    ASSERT_EQ(view->fakeValues.size(), 7u);
    // Labels 0 to 4 must have a text and labels 5 and 6 must have been cleared by the refresh that
    // storing 160 set off.
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(view->fakeValues[i]->text().empty(), i >= 5) << i;

    auto chances = rerollModel->RerollChances()->Value();
    EXPECT_EQ(chances->ValueForBronze()->Value(), "weapon_window_value_of_bronze=10% - 20%");
    EXPECT_EQ(chances->ValueForGold()->Value(), "weapon_window_value_of_gold=30% - 40%");
    EXPECT_EQ(chances->ChanceForBronze()->Value(), "weapon_window_chance_of_bronze=60%");
    EXPECT_EQ(chances->ChanceForGold()->Value(), "weapon_window_chance_of_gold=10%");
}

TEST_F(WeaponScreensTest, ATierTheOrderDoesNotListHasNoRangeAndNoChance) {
    // Registered before StartWeaponScreens(), so the screens see the changed content. The first
    // trait is t_dmg, whose tier order is cut down to bronze.
    content->AddContentModifier(Systems::IContentSystem::ContentModifier([](Content::Model::ContentModel& model) {
        auto& traits = *model.weapons["rifle"].traits;
        traits[0].tierOrder = {Content::Model::Weapons::WeaponTraitContentModel::WeaponTraitTierType::Bronze};
    }));
    StartWeaponScreens();
    WeaponTraitRerollChancesViewModel chances(context, "rifle", "t_dmg");
    // A tier missing from the order gives an empty range and a chance of 0%, not an error, while
    // bronze keeps its usual range.
    EXPECT_EQ(chances.ValueForGold()->Value(), "weapon_window_value_of_gold=");
    EXPECT_EQ(chances.ChanceForGold()->Value(), "weapon_window_chance_of_gold=0%");
    EXPECT_EQ(chances.ValueForBronze()->Value(), "weapon_window_value_of_bronze=10% - 20%");
}

// ---- Trait target window and prey tokens ----

TEST_F(WeaponScreensTest, TheTargetWindowOffersEachPreyOfThePriceAndUnlocksForThePick) {
    StartWeaponScreens();
    WeaponTraitSelectTargetViewModel target(context, "rifle", "t_prey", true);
    auto preys = target.Preys()->Value();
    ASSERT_EQ(preys.size(), 3u);
    // The order of the price is kept; it is neither alphabetical nor sorted by rarity.
    const std::vector<std::string> expected{"f_epic", "f_common", "s_rare"};
    for (std::size_t i = 0; i < preys.size(); ++i) {
        preys[i]->On();
        EXPECT_EQ(preys[i]->PreyId(), expected[i]);
        EXPECT_EQ(preys[i]->RarityStateSwitch()->Value(), "normal");
        EXPECT_EQ(preys[i]->SelectedStateSwitch()->Value(), "off");
        const auto items = preys[i]->Price()->Value()->Price()->Value().PriceItems();
        ASSERT_EQ(items.size(), 2u) << "the currencies and that prey's tokens";
        // The second item differs from prey to prey: the choice f_epic is paid for with
        // f_epic_token.
        EXPECT_EQ(items[1].ExternalId(), expected[i] + "_token");
    }
}

TEST_F(WeaponScreensTest, AFailedPickLeavesTheWindowAndASecondPickUnlocksRerollsAndClaims) {
    StartWeaponScreens();
    auto row = Row("t_prey");
    auto opening = FireNow(row->Unlock());
    ASSERT_TRUE(RunUntil([&] { return opening.IsCompleted(); }));
    auto target = OpenedModels<WeaponTraitSelectTargetViewModel>().at(0);
    auto preys = target->Preys()->Value();
    for (const auto& prey : preys)
        prey->On();

    // No tokens: the unlock is refused, the window stays with the prey picked.
    auto first = preys[0]->Clicked()->Fire(ZEV::Base::Boxed(std::string("f_epic")));
    Frame(2);
    EXPECT_EQ(preys[0]->SelectedStateSwitch()->Value(), "on");
    EXPECT_EQ(Windows<WeaponTraitSelectTargetView>().size(), 1u);
    // The player closes the price window that the refused price opened.
    auto closing = windows->GetManager(ViewModels::WindowLayer::Default)->BackToPreviousWindow();
    // The price window has to be gone before the next pick, which is made in the target window
    // beneath it.
    ASSERT_TRUE(RunUntil([&] { return closing.IsCompleted(); }));

    // Five tokens cover the unlock price for that prey, so the second pick can go through where
    // the first was refused.
    GiveTokens("f_common_token", 5);
    auto second = preys[1]->Clicked()->Fire(ZEV::Base::Boxed(std::string("f_common")));
    // A frame passes so that the pick takes effect and its request is out before the reply is
    // given. The selection moves to the new prey without waiting for the server.
    Frame();
    EXPECT_EQ(preys[0]->SelectedStateSwitch()->Value(), "off");
    EXPECT_EQ(preys[1]->SelectedStateSwitch()->Value(), "on");
    ::UnlockWeaponTraitReply reply;
    reply.set_value(15);
    Answer<::UnlockWeaponTraitRequest>(reply);
    Frame(3);
    // The refused pick brings no claim here; the single claim belongs to the pick that succeeded.
    EXPECT_EQ(weaponSystem->calls,
              (std::vector<std::string>{"unlock t_prey f_epic", "unlock t_prey f_common", "claim"}));
    const auto rerolls = OpenedModels<WeaponTraitRerollViewModel>();
    ASSERT_EQ(rerolls.size(), 1u);
    EXPECT_EQ(rerolls[0]->PreyId(), std::optional<std::string>("f_common"));
    EXPECT_TRUE(rerolls[0]->IsUnlock());
    // The row that opened the target window follows the unlock made there: it collapses and offers
    // the reroll.
    EXPECT_EQ(row->State()->Value(), "collapsed");
    EXPECT_EQ(row->CanReroll()->Value(), "on");
}

TEST_F(WeaponScreensTest, TheTokenPanelShowsTheNextStepsTokensAndFollowsThemWhileOn) {
    StartWeaponScreens();
    EXPECT_TRUE(WeaponTraitPreyTokenViewModel(context, "rifle", "t_dmg").Preys()->Value().empty())
        << "not taken for a prey";

    // Added before the panel exists, so the icon's first text is read from the player: 3 held of
    // the 5 needed.
    player->AddPreyToken("f_epic_token", 3);
    auto row = Row("t_prey");
    auto panel = row->WeaponTraitPreyViewModel()->Value();
    ASSERT_TRUE(panel);
    EXPECT_EQ(row->WeaponTraitPreyViewModel()->Value(), panel) << "made once while the flag stays";
    panel->On();
    auto icons = panel->Preys()->Value();
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0]->Value()->Value(), "3/5");
    EXPECT_EQ(icons[0]->AvailableStateSwitch()->Value(), "off");
    // 3 + 2 = 5 reaches the price, so the icon's text and its availability change together.
    GiveTokens("f_epic_token", 2);
    EXPECT_EQ(icons[0]->Value()->Value(), "5/5");
    EXPECT_EQ(icons[0]->AvailableStateSwitch()->Value(), "on");

    panel->Off();
    GiveTokens("f_epic_token", 1);
    EXPECT_EQ(icons[0]->Value()->Value(), "5/5") << "a hidden panel follows nothing";

    // Unlocking the trait turns the panel's purpose from unlock to reroll, so a new one is made
    // with the reroll price of 2. Its 6 tokens include the one given while the old panel was off,
    // since a new panel reads the player again.
    Store("t_prey", 15, "f_epic");
    auto rerollPanel = row->WeaponTraitPreyViewModel()->Value();
    ASSERT_NE(rerollPanel, panel) << "rebuilt when the trait is unlocked";
    EXPECT_EQ(rerollPanel->Preys()->Value().at(0)->Value()->Value(), "6/2");
}

// ---- The weapon window ----

TEST_F(WeaponScreensTest, TheWindowShowsTheSelectedLocationsWeaponAndReplacesItAtOnce) {
    AddAllLocations();
    StartWeaponScreens();
    auto model = std::make_shared<WeaponWindowViewModel>(context);
    auto view = Show<Views::WeaponWindowView>(Views::WeaponWindowAddress(), model);
    ASSERT_TRUE(view);
    EXPECT_EQ(model->SelectedLocation()->Identifier(), "forest");
    auto stats = model->Stats()->Value();
    EXPECT_EQ(stats->Name()->Value(), "[rifle_name]");
    EXPECT_EQ(stats->Damage()->Value(), "1,235HP");
    EXPECT_EQ(stats->Recoil()->Value(), "2.5%");
    EXPECT_EQ(stats->RateOfFire()->Value(), "3s");
    auto traits = model->Traits()->Value();
    ASSERT_EQ(traits.size(), 4u);
    // The vectors hold pointers, so equality means the same row models, not just similar ones.
    // Rebuilding them on each read would lose the state of the rows on screen.
    EXPECT_EQ(model->Traits()->Value(), traits) << "made once per selection";
    // The view may own more rows than the weapon has traits; the spare ones are checked further
    // down.
    ASSERT_GE(view->traits->size(), 4u);
    EXPECT_TRUE((*view->traits)[0]->sceneObject()->activeSelf());

    ASSERT_TRUE(FireNow(traits[0]->Clicked()).IsCompletedSuccessfully());
    EXPECT_EQ(model->SelectedTrait()->Value(), std::optional<std::string>("t_dmg"));

    // An unlock refreshes the stats block.
    Store("t_dmg", 15);
    // Storing the trait changes the weapon, and this signal is what announces the unlock. The
    // check asks for a changed damage text and leaves its exact value open.
    context->Signals().Get<Systems::WeaponTraitUnlockedSignal>()->Dispatch("rifle", "t_dmg", std::nullopt);
    EXPECT_NE(stats->Damage()->Value(), "1,235HP");

    // Switches to the second location, the one with the shotgun. The stats and traits must be
    // replaced by new objects and not refilled, as the comparison with the old stats shows.
    model->Locations()->Value()->Selected()->Setup(albumLocations->list[1]);
    Frame();
    EXPECT_NE(model->Stats()->Value(), stats);
    EXPECT_EQ(model->Stats()->Value()->Name()->Value(), "[shotgun_name]");
    const auto shotgunTraits = model->Traits()->Value();
    ASSERT_EQ(shotgunTraits.size(), 2u);
    // The selected id survives the change of weapon, but no shotgun row may light up because of
    // it.
    EXPECT_EQ(model->SelectedTrait()->Value(), std::optional<std::string>("t_dmg")) << "kept";
    for (const auto& trait : shotgunTraits)
        EXPECT_EQ(trait->Selected()->Value(), "off");
    // The shotgun has 2 traits, so the row at index 2, in use for the rifle's 4, must be switched
    // off.
    EXPECT_FALSE((*view->traits)[2]->sceneObject()->activeSelf()) << "rows past the list are hidden";

    // The bow: the player has none.
    model->Locations()->Value()->Selected()->Setup(albumLocations->list[2]);
    Frame();
    // The name is shown even for a weapon the player lacks, while the damage is empty and there
    // are no trait rows.
    EXPECT_EQ(model->Stats()->Value()->Name()->Value(), "[bow_name]");
    EXPECT_EQ(model->Stats()->Value()->Damage()->Value(), "");
    EXPECT_TRUE(model->Traits()->Value().empty());
}

TEST_F(WeaponScreensTest, ARowsDelayedValueIsWrittenOnceAndNeverToADestroyedRow) {
    AddAllLocations();
    StartWeaponScreens();
    auto model = std::make_shared<WeaponWindowViewModel>(context);
    auto view = Show<Views::WeaponWindowView>(Views::WeaponWindowAddress(), model);
    ASSERT_TRUE(view);
    // Held as an engine reference, which can tell later whether its object has been destroyed.
    auto row = (*view->traits)[0];
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value->text(), "") << "the first value at once";
    // Times from here: 15 is stored at 0 s and 25 at 0.5 s. At 1.2 s the text is still empty, and
    // at 1.7 s it is 25.0%, so the delay counts from the latest value and lasts between 0.7 and
    // 1.2 seconds.
    Store("t_dmg", 15);
    Seconds(0.5f);
    Store("t_dmg", 25);
    EXPECT_EQ(row->value->text(), "");
    Seconds(0.7f);
    EXPECT_EQ(row->value->text(), "") << "the later value replaced the pending one";
    Seconds(0.5f);
    EXPECT_EQ(row->value->text(), "25.0%");

    // Leaves a write pending and destroys its row in the same moment. The 1.5 seconds that follow
    // outlast the delay, so the write falls due with its target gone and has to be dropped without
    // touching it.
    Store("t_dmg", 35);
    Engine::Object::DestroyImmediate(row->sceneObject());
    Seconds(1.5f);
    EXPECT_FALSE(row);
}

} // namespace
} // namespace Tarsk::Testing
