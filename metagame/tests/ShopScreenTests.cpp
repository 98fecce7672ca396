// The shop window, its item cards and the item preview on the screen kit's context: the real shop
// system over the scripted backend, the shop's and the preview's templates built in code.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Boxed.h"
#include "game/content/ContentModel.h"
#include "game/rewards/RewardItemGenerator.h"
#include "metagame/screens/shop/ShopCategoryTabView.h"
#include "metagame/screens/shop/ShopItemPreviewView.h"
#include "metagame/screens/shop/ShopItemView.h"
#include "metagame/screens/shop/ShopItemViewModel.h"
#include "metagame/screens/shop/ShopTemplates.h"
#include "metagame/screens/shop/ShopView.h"
#include "game/ui/TopBarViewModel.h"
#include "metagame/systems/ShopModel.h"
#include "metagame/tests/support/screens/ScreenTest.h"

namespace {

using namespace Tarsk;
using Content::Model::Shop::ShopCategory;
using Content::Model::Shop::ShopItemSize;
using Tarsk::Model::ShopItemModel;
using ViewModels::ShopItemPreviewViewModel;
using ViewModels::ShopItemViewModel;
using ViewModels::ShopViewModel;

// Texts with a number in them; every other key reads "[key]".
class ShopLockit : public Testing::RecordingLockit {
public:
    // The marker {X} is returned as it stands, so the number in a card's text is the work of the
    // view model under test. A missing id is treated as an empty key.
    std::string GetLockit(const std::optional<std::string>& id) const override {
        const std::string key = id.value_or(std::string());
        if (key == "discount") return "-{X}%";
        if (key == "shopItemAmount") return "{X} items";
        if (key == "shopSimpleItemAmount") return "x{X}";
        return RecordingLockit::GetLockit(id);
    }
};

::ShopItemInfo Item(const std::string& id, float priority = 0) {
    ::ShopItemInfo item;
    item.set_id(id);
    // Minus one stands for no expiry, no renewal and no limit. Zero has a meaning of its own: the
    // tests use it for an item that has expired or is sold out.
    item.set_expires_in(-1);
    item.set_renew_in(-1);
    item.set_remaininglimit(-1);
    item.mutable_layout()->set_title_id(id + "_title");
    item.mutable_layout()->set_priority(priority);
    // The xp does not add to the counted rewards: with three currencies the card still reads "3
    // items", and with two the preview shows two tiles.
    item.mutable_reward()->set_xp(1);
    return item;
}

// Adds separate reward entries, not one larger sum. The count decides whether an item is a single
// one or a pack, and the amount is the size of each entry.
void AddCurrency(::ShopItemInfo& item, int count, int amount = 10) {
    for (int i = 0; i < count; ++i) {
        auto* currency = item.mutable_reward()->add_currencies();
        currency->set_currency(::SC);
        currency->set_amount(amount);
    }
}

::ShopCategoryInfo& Category(::GetShopOfferReply& offer, ShopCategory type, float priority,
                             const std::vector<::ShopItemInfo>& items = {}) {
    auto* category = offer.add_categories();
    // The two enumerations are matched by number, so they have to keep the same values. The name
    // built below uses that number too: LURES reads "[category_4]" and OFFERS "[category_0]".
    category->set_type(static_cast<::ShopCategoryType>(static_cast<int>(type)));
    category->set_name_id("category_" + std::to_string(static_cast<int>(type)));
    category->set_priority(priority);
    // Each item is copied into the reply, so a later change to the caller's item does not reach
    // the offer.
    for (const auto& item : items) *category->add_shop_items() = item;
    return *category;
}

// Fixture for three levels of test: a card on its own item, a preview view model without a window,
// and the whole shop window with its grid. The shop's data enters through a scripted reply, and
// cards and windows then follow the item models.
class ShopScreenTest : public Testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The shop opens from its own template; the preview opens over it on the same layer.
        Engine::Assets::RegisterTemplate("ui/shop", [] { return Views::BuildShopTemplate(); });
        RegisterWindow<Views::ShopItemPreviewView>("ui/shop-preview", [] { return Views::BuildShopItemPreviewTemplate(); });
        // The texts, the booster content and the icon are all put in place before the screens
        // start.
        lockit = std::make_shared<ShopLockit>();
        // One booster of 3 cards, for the packs that hold one.
        auto model = std::make_shared<Content::Model::ContentModel>();
        Content::Model::Items::BoosterContentModel booster;
        booster.id = "b1";
        booster.totalCards = 3;
        // The booster map is optional and has to be created before an entry can be added to it.
        model->boosters.emplace();
        (*model->boosters)["b1"] = booster;
        RewardItemGenerator::SetupContent(model);
        // The soft currency tiles' icon.
        Engine::Assets::RegisterAsset("icon-currency-silver",
                                      Engine::Sprite::Create(Engine::Object::Create<Engine::Texture2D>(8, 8),
                                                             Engine::Rect(0, 0, 8, 8)));
        StartScreens();
        // Drops what starting the screens has recorded, because the tests compare the full list of
        // sounds.
        Testing::windowScript().trace.clear();
    }
    void TearDown() override {
        // The generator's content is shared by the whole process, so it is taken back here.
        // Otherwise the booster b1 would stay visible to later tests.
        RewardItemGenerator::SetupContent(nullptr);
        ScreenTest::TearDown();
    }

    // The update is started first, so that the request is waiting when the reply is given. A
    // failed ASSERT leaves this function but not the calling test.
    void Load(const ::GetShopOfferReply& offer) {
        auto updating = shop->UpdateShopModel();
        Answer<::GetShopOfferRequest>(offer);
        ASSERT_TRUE(updating.IsCompletedSuccessfully());
    }
    // Opens the window and keeps it in shopWindow, while the caller gets the view model. Without a
    // category the choice is left to the view model.
    std::shared_ptr<ShopViewModel> OpenShop(std::optional<ShopCategory> category = std::nullopt) {
        auto model = std::make_shared<ShopViewModel>(context, category);
        shopWindow = Add<Views::ShopView>(model);
        Frame();
        return model;
    }
    // The ids of the grid's cards, in order.
    static std::vector<std::string> Ids(const ShopViewModel& model) {
        std::vector<std::string> ids;
        for (const auto& card : model.Items()->Value()) ids.push_back(card->Item()->Id());
        return ids;
    }
    // A card of its own for the item, switched on as its view would.
    std::shared_ptr<ShopItemViewModel> Card(const ::ShopItemInfo& info, ShopCategory category) {
        // The item is kept so that a test can change it after the card exists. cardItems.back() is
        // the item of the newest card.
        cardItems.push_back(ShopItemModel::Create(info, category));
        auto card = std::make_shared<ShopItemViewModel>(context, cardItems.back(), false, false);
        card->On();
        return card;
    }
    std::vector<std::string>& Sounds() { return Testing::windowScript().trace; }
    // Looks the window up anew each time and gives an empty reference when none is open, so it
    // serves both to wait for the preview and to wait for its end.
    Engine::Ref<Views::ShopItemPreviewView> Preview() {
        auto found = Windows<Views::ShopItemPreviewView>();
        return found.empty() ? Engine::Ref<Views::ShopItemPreviewView>() : found.front();
    }
    // Fires the command and lets its task go. A failure inside it does not reach the caller; the
    // tests collect it with TakeFailures.
    static void Tap(const std::shared_ptr<ZEV::Base::ICommand<>>& command) { command->Fire(ZEV::Base::Boxed()).Forget(); }

    Engine::Ref<Views::ShopView> shopWindow;
    std::vector<std::shared_ptr<ShopItemModel>> cardItems;
};

TEST_F(ShopScreenTest, OpensOnTheGivenCategoryElseTheFirstOfLowestPriorityWithStableTabs) {
    ::GetShopOfferReply offer;
    // LURES and CURRENCIES tie at priority 1 and OFFERS has 2. The lowest goes first and a tie
    // keeps the order of the reply, so the tabs run LURES, CURRENCIES, OFFERS although OFFERS was
    // added first.
    Category(offer, ShopCategory::OFFERS, 2, {Item("offer")});
    Category(offer, ShopCategory::LURES, 1, {Item("lure")});
    Category(offer, ShopCategory::CURRENCIES, 1, {Item("coins")});
    Load(offer);
    struct Row {
        std::optional<ShopCategory> asked;
        ShopCategory selected;
    };
    // WEAPONS is not in the offer, so asking for it ends on the first tab, just as asking for
    // nothing does.
    for (const Row& row : {Row{ShopCategory::WEAPONS, ShopCategory::LURES}, Row{std::nullopt, ShopCategory::LURES},
                           Row{ShopCategory::OFFERS, ShopCategory::OFFERS}}) {
        auto model = std::make_shared<ShopViewModel>(context, row.asked);
        ASSERT_TRUE(model->SelectedCategory()->Value());
        EXPECT_EQ(model->SelectedCategory()->Value()->Type(), row.selected);
        std::vector<std::string> names;
        for (const auto& tab : model->Tabs()) names.push_back(tab->Name());
        EXPECT_EQ(names, (std::vector<std::string>{"[category_4]", "[category_1]", "[category_0]"}))
            << "equal priorities keep the shop's order";
    }
    // Each of the three view models made in the loop plays the cue once, although no window was
    // opened for them.
    EXPECT_EQ(Sounds(), std::vector<std::string>(3, "sound.WindowInvoked"));

    auto model = OpenShop(ShopCategory::CURRENCIES);
    EXPECT_EQ(Ids(*model), std::vector<std::string>{"coins"});
    std::vector<std::string> selected;
    // The states follow the tab order, and CURRENCIES is the second tab. Exactly one tab may be
    // on.
    for (const auto& tab : model->Tabs()) selected.push_back(tab->IsSelectedState()->Value());
    EXPECT_EQ(selected, (std::vector<std::string>{"off", "on", "off"}));
    EXPECT_EQ(States(shopWindow)["NoItems"], "off");
    EXPECT_EQ(shopWindow->sceneObject()->GetComponentsInChildren<Views::ShopCategoryTabView>().size(), 3u);
    EXPECT_EQ(shopWindow->sceneObject()->GetComponentsInChildren<Views::ShopItemView>().size(), 1u);
}

TEST_F(ShopScreenTest, AShopWithoutItsOfferOpensEmpty) {
    // Nothing was loaded, so even a category asked for by name cannot be selected. Tabs, selection
    // and items all stay empty, and the window has to open in that state without failing.
    auto model = OpenShop(ShopCategory::LURES);
    EXPECT_TRUE(model->Tabs().empty());
    EXPECT_FALSE(model->SelectedCategory()->Value());
    EXPECT_TRUE(model->Items()->Value().empty());
    EXPECT_EQ(model->NoItemsStateSwitch()->Value(), "on");
    EXPECT_EQ(States(shopWindow)["NoItems"], "on");
    EXPECT_FALSE(model->TopBarViewModel()->Value()->CurrencyButtonsEnabled()->Value());
}

TEST_F(ShopScreenTest, ItemsOfEqualPriorityKeepTheCategorysOrderWhenOneLeavesAndReturns) {
    ::GetShopOfferReply offer;
    // "last" comes first in the reply but has the higher priority number, so sorting moves it to
    // the end. The other three tie and must keep the order a, b, c, which calls for a stable sort.
    Category(offer, ShopCategory::OFFERS, 0, {Item("last", 2), Item("a", 1), Item("b", 1), Item("c", 1)});
    Load(offer);
    auto model = OpenShop();
    EXPECT_EQ(Ids(*model), (std::vector<std::string>{"a", "b", "c", "last"}));
    // A copy of the card pointers, kept to compare with the cards that are there after b has come
    // back.
    const auto cards = model->Items()->Value();

    auto b = Item("b", 1);
    // Zero seconds left makes the item expired at once. The change is made on the shop's own item,
    // so the open grid has to notice it without a new offer.
    b.set_expires_in(0);
    shop->ShopModel()->GetItem("b")->Update(b);
    Frame();
    EXPECT_EQ(Ids(*model), (std::vector<std::string>{"a", "c", "last"}));
    // The views are counted as well, to show that the card left the screen and not just the list.
    EXPECT_EQ(shopWindow->sceneObject()->GetComponentsInChildren<Views::ShopItemView>().size(), 3u);
    shop->ShopModel()->GetItem("b")->Update(Item("b", 1));
    Frame();
    EXPECT_EQ(Ids(*model), (std::vector<std::string>{"a", "b", "c", "last"}));
    // Comparing pointers shows that b's card was kept while hidden. A newly made card would have
    // the same id but fail here.
    EXPECT_EQ(model->Items()->Value(), cards) << "the same cards come back";
}

TEST_F(ShopScreenTest, ACategoryWithEveryItemExpiredOrSoldOutShowsNoItems) {
    // Two different reasons to leave the grid: one item has run out of time, the other has 0 of 3
    // pieces left. The category itself keeps its tab and stays selected.
    auto expired = Item("expired");
    expired.set_expires_in(0);
    auto soldOut = Item("sold_out");
    soldOut.set_remaininglimit(0);
    soldOut.set_limit(3);
    ::GetShopOfferReply offer;
    Category(offer, ShopCategory::OFFERS, 0, {expired, soldOut});
    Category(offer, ShopCategory::LURES, 1, {Item("lure")});
    Load(offer);
    auto model = OpenShop();
    EXPECT_TRUE(model->Items()->Value().empty());
    EXPECT_EQ(model->NoItemsStateSwitch()->Value(), "on");
    EXPECT_EQ(States(shopWindow)["NoItems"], "on");
    // LURES has the higher priority number and is therefore the second tab. Leaving the empty
    // category has to switch the notice off again.
    Tap(model->Tabs()[1]->Clicked());
    EXPECT_EQ(Ids(*model), std::vector<std::string>{"lure"});
    EXPECT_EQ(States(shopWindow)["NoItems"], "off");
}

TEST_F(ShopScreenTest, TabsSwitchTheGridReuseTheirCardsAndTheSelectedTabOnlyPlaysTheCue) {
    ::GetShopOfferReply offer;
    Category(offer, ShopCategory::OFFERS, 0, {Item("o1"), Item("o2")});
    Category(offer, ShopCategory::LURES, 1, {Item("l1")});
    Load(offer);
    auto model = OpenShop();
    const auto offers = model->Items()->Value();
    int announced = 0;
    // Attached after the shop is open, so the count covers later changes of the list and not its
    // first filling.
    model->Items()->AddUpdateListener([&announced](const ShopViewModel::ItemList&) { ++announced; });
    Sounds().clear();

    Tap(model->Tabs()[1]->Clicked());
    EXPECT_EQ(Ids(*model), std::vector<std::string>{"l1"});
    Tap(model->Tabs()[0]->Clicked());
    EXPECT_EQ(model->Items()->Value(), offers) << "the same card objects";
    // One announcement for each real switch: to LURES and back to OFFERS.
    EXPECT_EQ(announced, 2);

    // A tap on the tab that is already selected gives the third sound but no third announcement,
    // so the grid is not rebuilt for nothing.
    Tap(model->Tabs()[0]->Clicked());
    EXPECT_EQ(Sounds(), std::vector<std::string>(3, "sound.PlayUiEvent(1)"));
    EXPECT_EQ(announced, 2) << "the grid stays as it is";
    EXPECT_EQ(model->Items()->Value(), offers);
}

TEST_F(ShopScreenTest, CardValuesFollowTheItem) {
    // An edit to a plain item, followed by the expected texts and states in the order in which the
    // loop checks them.
    struct Row {
        const char* name;
        ShopCategory category;
        std::function<void(::ShopItemInfo&)> edit;
        std::string size, amountState, amountText, discountState, discountText, timerState, limitState, disabled;
    };
    // The amount text is filled in even when its switch is off. Offers, lures and bundles read
    // "{X} items", while currencies, power-ups and weapons read "x{X}". The lure booster counts as
    // its three cards, not as one reward. A discount of -5 gives "--5%", but its switch stays off,
    // as it does for zero.
    const std::vector<Row> rows{
        {"1x1", ShopCategory::OFFERS, [](auto&) {}, "SIZE_1_X_1", "off", "1 items", "off", "-0%", "off", "off", "off"},
        {"1x2", ShopCategory::OFFERS, [](auto& i) { i.mutable_layout()->set_size(::ShopItemSize(1)); }, "SIZE_1_X_2",
         "off", "1 items", "off", "-0%", "off", "off", "off"},
        {"2x1", ShopCategory::OFFERS, [](auto& i) { i.mutable_layout()->set_size(::ShopItemSize(2)); }, "SIZE_2_X_1",
         "off", "1 items", "off", "-0%", "off", "off", "off"},
        {"2x2", ShopCategory::OFFERS, [](auto& i) { i.mutable_layout()->set_size(::ShopItemSize(3)); }, "SIZE_2_X_2",
         "off", "1 items", "off", "-0%", "off", "off", "off"},
        {"3x2", ShopCategory::OFFERS, [](auto& i) { i.mutable_layout()->set_size(::ShopItemSize(4)); }, "SIZE_3_X_2",
         "off", "1 items", "off", "-0%", "off", "off", "off"},
        {"lure booster", ShopCategory::LURES, [](auto& i) { i.mutable_reward()->add_boosters("b1"); }, "SIZE_1_X_1",
         "on", "3 items", "off", "-0%", "off", "off", "off"},
        {"single coin pack", ShopCategory::CURRENCIES, [](auto& i) { AddCurrency(i, 1, 1); }, "SIZE_1_X_1", "off",
         "x1", "off", "-0%", "off", "off", "off"},
        {"bundle of three", ShopCategory::BUNDLES, [](auto& i) { AddCurrency(i, 3); }, "SIZE_1_X_1", "on", "3 items",
         "off", "-0%", "off", "off", "off"},
        {"negative discount", ShopCategory::POWER_UPS, [](auto& i) { i.set_discount(-5); }, "SIZE_1_X_1", "off", "x1",
         "off", "--5%", "off", "off", "off"},
        {"discount", ShopCategory::WEAPONS, [](auto& i) { i.set_discount(25); }, "SIZE_1_X_1", "off", "x1", "on",
         "-25%", "off", "off", "off"},
        {"renewing and expiring", ShopCategory::OFFERS,
         [](auto& i) {
             // An item that waits for its renewal is disabled and shows a timer, although it has
             // not expired yet.
             i.set_renew_in(30);
             i.set_expires_in(600);
         },
         "SIZE_1_X_1", "off", "1 items", "off", "-0%", "on", "off", "on"},
        {"sold out", ShopCategory::OFFERS,
         [](auto& i) {
             // With a limit of 5 and nothing left, the limit is shown and the card is disabled. No
             // timer appears, since no renewal is coming.
             i.set_remaininglimit(0);
             i.set_limit(5);
         },
         "SIZE_1_X_1", "off", "1 items", "off", "-0%", "off", "on", "on"},
    };
    for (const Row& row : rows) {
        // The row's name serves as the item's id, so the title is different for each row:
        // "[1x1_title]" for the first.
        auto info = Item(row.name);
        row.edit(info);
        auto card = Card(info, row.category);
        EXPECT_EQ(card->Size(), row.size) << row.name;
        EXPECT_EQ(card->AmountStateSwitch(), row.amountState) << row.name;
        EXPECT_EQ(card->AmountText(), row.amountText) << row.name;
        EXPECT_EQ(card->DiscountStateSwitch(), row.discountState) << row.name;
        EXPECT_EQ(card->DiscountValue(), row.discountText) << row.name;
        EXPECT_EQ(card->TimerStateSwitch()->Value(), row.timerState) << row.name;
        EXPECT_EQ(card->LimitStateSwitch(), row.limitState) << row.name;
        EXPECT_EQ(card->DisabledStateSwitch()->Value(), row.disabled) << row.name;
        EXPECT_EQ(card->Title(), std::string("[") + row.name + "_title]");
        EXPECT_EQ(card->PriceStateSwitch(), "on");
        EXPECT_EQ(card->MorpherTargetName()->Value(), "");
        EXPECT_EQ(card->Alpha()->Value(), 1.0f);
    }

    auto both = Item("both");
    both.set_renew_in(30);
    both.set_expires_in(600);
    auto card = Card(both, ShopCategory::OFFERS);
    ASSERT_TRUE(card->Timer()->Value());
    // Two times compete for one timer, 30 seconds to the renewal and 600 to the expiry. Comparing
    // the end times tells which of them the card chose.
    EXPECT_FLOAT_EQ(card->Timer()->Value()->EndTime(), cardItems.back()->RenewTime()->EndTime()) << "renewal shown";
    EXPECT_EQ(card->ItemStateSwitch()->Value(), "on") << "waiting for renewal: still shown";
    EXPECT_EQ(card->DisabledStateSwitch()->Value(), "on") << "but not for sale";

    EXPECT_THROW(
        {
            try {
                // Sizes run from 0 to 4, so 5 is the first value without a state. The inner catch
                // checks the message and throws again, because EXPECT_THROW needs to see the
                // exception to check its type.
                ShopItemViewModel::ItemSizeToStateSwitch(static_cast<ShopItemSize>(5));
            } catch (const Engine::ArgumentException& e) {
                EXPECT_STREQ(e.what(), "Wrong size: 5");
                throw;
            }
        },
        Engine::ArgumentException);
}

TEST_F(ShopScreenTest, CardsFollowTheirItemsChanges) {
    auto info = Item("limited");
    info.set_limit(5);
    info.set_remaininglimit(2);
    auto card = Card(info, ShopCategory::OFFERS);
    // The text is the remaining number over the limit, so 2 of 5 pieces left reads "2/5".
    EXPECT_EQ(card->RemainingLimitText()->Value(), "2/5");
    EXPECT_EQ(card->ItemStateSwitch()->Value(), "on");
    EXPECT_EQ(card->TimerStateSwitch()->Value(), "off");
    info.set_remaininglimit(0);
    info.set_renew_in(60);
    // The same card object has to follow the update. With no piece left it goes off and is
    // disabled, and the timer counts to the renewal. Waiting for a renewal alone, as in the test
    // before, leaves the card on.
    cardItems.back()->Update(info);
    EXPECT_EQ(card->RemainingLimitText()->Value(), "0/5");
    EXPECT_EQ(card->ItemStateSwitch()->Value(), "off");
    EXPECT_EQ(card->DisabledStateSwitch()->Value(), "on");
    EXPECT_EQ(card->TimerStateSwitch()->Value(), "on");
}

TEST_F(ShopScreenTest, APreviewOfASingleItemShowsNoRewardListAndTheCardsOwnSize) {
    struct Row {
        // The size given to the item; the two size texts below are what the preview makes of it
        // for its card and for its description.
        ShopItemSize size;
        int rewards;
        std::string cardSize, descriptionSize;
        std::size_t tiles;
    };
    // For a single reward the card keeps its own size and the description follows its height: 1x1
    // and 2x1 give "1x1", 1x2 and 3x2 give "1x2". From two rewards on, both switch to PREVIEW and
    // the rewards get tiles of their own.
    const std::vector<Row> rows{
        {ShopItemSize::SIZE_1_X_1, 1, "SIZE_1_X_1", "1x1", 0}, {ShopItemSize::SIZE_2_X_1, 1, "SIZE_2_X_1", "1x1", 0},
        {ShopItemSize::SIZE_1_X_2, 1, "SIZE_1_X_2", "1x2", 0}, {ShopItemSize::SIZE_3_X_2, 1, "SIZE_3_X_2", "1x2", 0},
        {ShopItemSize::SIZE_1_X_1, 2, "PREVIEW", "PREVIEW", 2},
    };
    for (const Row& row : rows) {
        auto info = Item("pack");
        info.mutable_layout()->set_size(static_cast<::ShopItemSize>(static_cast<int>(row.size)));
        // Only the description is set here and its title is left out, which is the case checked
        // further down.
        info.mutable_layout()->set_description_id("pack_text");
        AddCurrency(info, row.rewards);
        auto preview = std::make_shared<ShopItemPreviewViewModel>(context, ShopItemModel::Create(info, ShopCategory::OFFERS));
        EXPECT_EQ(preview->RewardItems().size(), row.tiles);
        EXPECT_EQ(preview->Item()->Size(), row.cardSize);
        EXPECT_EQ(preview->DescriptionSizeStateSwitch(), row.descriptionSize);
        EXPECT_EQ(preview->DescriptionStateSwitch(), "on");
        EXPECT_EQ(preview->Description(), "[pack_text]");
        EXPECT_EQ(preview->DescriptionTitle(), "[pack_title]") << "the title stands in for a missing one";
        EXPECT_EQ(preview->Item()->PriceStateSwitch(), "off");
        // The preview's card carries this name from the start. A card in the grid takes the same
        // name when it is tapped, so the two can be matched for the transition.
        EXPECT_EQ(preview->Item()->MorpherTargetName()->Value(), "detail_item");
    }
}

TEST_F(ShopScreenTest, TappingThePreviewsCardOnlyPlaysTheSelectionSound) {
    auto preview = std::make_shared<ShopItemPreviewViewModel>(context, ShopItemModel::Create(Item("pack"), ShopCategory::OFFERS));
    Sounds().clear();
    Tap(preview->Item()->Clicked());
    // Half a second gives a wrongly opened preview the time to appear before its absence is
    // checked.
    Seconds(0.5f);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"sound.PlayUiEvent(101)"});
    EXPECT_FALSE(Preview());
}

TEST_F(ShopScreenTest, TheGridCardHidesWhileItsPreviewIsOpenAndAPurchaseClosesIt) {
    auto pack = Item("pack");
    AddCurrency(pack, 2);
    auto dear = Item("dear");
    auto* price = dear.mutable_price()->add_prices();
    price->set_currency(::HC);
    // A price far above what the player holds in this fixture, so that the purchase is refused
    // before a request is made.
    price->set_amount(1000000);
    ::GetShopOfferReply offer;
    Category(offer, ShopCategory::OFFERS, 0, {pack, dear});
    Load(offer);
    auto model = OpenShop();
    // The pack was added first and both items tie at priority 0, so the first card and the first
    // card view belong to the same item.
    auto card = model->Items()->Value()[0];
    auto view = shopWindow->sceneObject()->GetComponentsInChildren<Views::ShopItemView>()[0];
    ASSERT_EQ(view->canvasGroup->alpha(), 1.0f);

    Tap(card->Clicked());
    EXPECT_EQ(card->MorpherTargetName()->Value(), "detail_item");
    // The name is set by the tap itself, but the card turns transparent later, along with the
    // opening preview, so the test has to step until both have happened.
    ASSERT_TRUE(RunUntil([&] { return Preview() && card->Alpha()->Value() == 0; }));
    EXPECT_EQ(view->canvasGroup->alpha(), 0.0f) << "the grid card is transparent while the preview is open";
    auto preview = Preview();
    EXPECT_EQ(preview->sceneObject()->GetComponentsInChildren<Views::RewardItemView>().size(), 2u);
    EXPECT_EQ(preview->item->morpher->TargetName(), "detail_item");
    // Lets the opening run to its end before the buy button is pressed.
    Seconds(0.5f);

    preview->buyButton->Press();
    Frame();
    EXPECT_TRUE(rewards->shown.empty()) << "nothing shown before the reply";
    ::PurchaseShopItemReply reply;
    // The number marks this reward, so that the list of shown rewards tells which reply it came
    // from.
    reply.mutable_reward()->set_id(77);
    *reply.mutable_purchased_item() = pack;
    Answer<::PurchaseShopItemRequest>(reply);
    EXPECT_EQ(rewards->shown, std::vector<std::int64_t>{77});
    // Closing takes time as well. The grid card has to become visible again and give up its shared
    // name, or it would stay a hole in the grid.
    ASSERT_TRUE(RunUntil([&] { return !Preview() && card->Alpha()->Value() == 1; }));
    EXPECT_EQ(card->MorpherTargetName()->Value(), "");
    EXPECT_EQ(view->canvasGroup->alpha(), 1.0f);

    // The player cannot pay for this one: nothing is sent and the preview stays.
    auto dearCard = model->Items()->Value()[1];
    Tap(dearCard->Clicked());
    ASSERT_TRUE(RunUntil([&] { return Preview() && dearCard->Alpha()->Value() == 0; }));
    Seconds(0.5f);
    Preview()->buyButton->Press();
    // Time enough for the preview to close if the refused purchase were handled like a successful
    // one.
    Seconds(0.5f);
    EXPECT_TRUE(Preview());
    EXPECT_EQ(dearCard->Alpha()->Value(), 0.0f);
    EXPECT_EQ(rewards->shown, std::vector<std::int64_t>{77});
    // Takes away whatever failures the refused purchase has left, without demanding that there are
    // any.
    TakeFailures();
}

TEST_F(ShopScreenTest, APurchaseShowsItsRewardsAndClosesThePreviewWithoutMorphingBack) {
    auto pack = Item("pack");
    AddCurrency(pack, 2);
    ::GetShopOfferReply offer;
    Category(offer, ShopCategory::OFFERS, 0, {pack});
    Load(offer);
    // This item comes from the shop's own model, so the purchase finds it by its id. The preview
    // is laid over the screens directly, with no shop window and no grid card behind it.
    auto model = std::make_shared<ShopItemPreviewViewModel>(context, shop->ShopModel()->GetItem("pack"));
    auto opening = windows->OverlayWindow<Views::ShopItemPreviewView>(model);
    ASSERT_TRUE(RunUntil([&] { return opening.IsCompleted(); }));
    Seconds(0.5f);
    Tap(model->Buy());
    Frame();
    // Between the request and the reply the command cannot fire, which keeps a second tap from
    // buying twice.
    EXPECT_FALSE(model->Buy()->CanFire()) << "the purchase blocks the window's commands";
    ::PurchaseShopItemReply reply;
    reply.mutable_reward()->set_id(78);
    *reply.mutable_purchased_item() = pack;
    Answer<::PurchaseShopItemRequest>(reply);
    EXPECT_EQ(rewards->shown, std::vector<std::int64_t>{78});
    // The name changes to one that the grid card does not carry, so the closing preview finds no
    // partner to morph back into.
    EXPECT_EQ(model->Item()->MorpherTargetName()->Value(), "unused");
    EXPECT_TRUE(RunUntil([&] { return !Preview(); }));
}

TEST_F(ShopScreenTest, BuyingAnItemTheShopDoesNotKnowFailsAndKeepsThePreview) {
    // The item is built outside the shop's model, so the preview can show it but the purchase
    // cannot find it by id.
    auto model = std::make_shared<ShopItemPreviewViewModel>(context, ShopItemModel::Create(Item("ghost"), ShopCategory::OFFERS));
    auto opening = windows->OverlayWindow<Views::ShopItemPreviewView>(model);
    ASSERT_TRUE(RunUntil([&] { return opening.IsCompleted(); }));
    // The second attempt is the point of the loop. Had the first failure left the commands
    // blocked, the second tap would do nothing and no new failure would be found.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Tap(model->Buy());
        Frame();
        auto failures = TakeFailures();
        ASSERT_EQ(failures.size(), 1u) << "attempt " << attempt << ": the window's commands are free again";
        try {
            // The failure is stored as an exception pointer, so it has to be thrown again to check
            // its type and message. An exception of another type is not caught here and fails the
            // test.
            std::rethrow_exception(failures[0]);
        } catch (const Engine::ArgumentException& e) {
            EXPECT_STREQ(e.what(), "Shop item ghost doesn't exist");
        }
    }
    EXPECT_TRUE(Preview());
}

} // namespace
