// The shop system and its models against the scripted backend, with the core timer ticking on the
// virtual clock.
#include <gtest/gtest.h>

#include <tuple>

#include "core/timer/TimerManager.h"
#include "game/ui/OpenShopSignal.h"
#include "metagame/systems/MetagameRewardSystem.h"
#include "metagame/systems/ShopHelper.h"
#include "metagame/systems/ShopItemArrivedSignal.h"
#include "metagame/systems/ShopSystem.h"
#include "metagame/tests/support/MetagameSystemsTest.h"
#include "metagame/screens/shop/ShopViewModel.h"

namespace {

using namespace Tarsk;
using namespace Tarsk::Systems;
using Tarsk::Content::Model::Shop::ShopCategory;
using Tarsk::Model::ShopHelper;
using Tarsk::Model::ShopItemModel;

// Stands in for the analytics system and keeps the reported purchases, while the login and
// tutorial reports do nothing.
class RecordingAnalytics : public System, public virtual IAnalytics {
public:
    std::vector<std::tuple<std::string, double, ::Currency>> purchases;

    Engine::Task<> Initialize(std::int64_t) override { return {}; }
    void ReportLogin() override {}
    void ReportTutorialStart() override {}
    void ReportTutorialFinish() override {}
    void ReportGameCurrencyPurchase(const std::string& id, double price, ::Currency currency) override {
        purchases.emplace_back(id, price, currency);
    }
};

// Brace lists fill the fields in this order, so {"deal", 10, -1, 1} expires in 10 s, has no
// renewal and can be bought once. A value of -1 means no expiry, no renewal wait or no purchase
// limit.
struct ItemRow {
    std::string id;
    int expiresIn = -1;
    int renewIn = -1;
    int remainingLimit = -1;
    int softPrice = 0;
};

::ShopItemInfo Item(const ItemRow& row) {
    ::ShopItemInfo item;
    item.set_id(row.id);
    item.set_expires_in(row.expiresIn);
    item.set_renew_in(row.renewIn);
    item.set_remaininglimit(row.remainingLimit);
    item.mutable_layout()->set_title_id(row.id + "_title");
    // A price of 0 adds no price entry at all, rather than an entry with amount 0.
    if (row.softPrice > 0) {
        auto* price = item.mutable_price()->add_prices();
        price->set_currency(::SC);
        price->set_amount(row.softPrice);
    }
    item.mutable_reward()->set_xp(3);
    return item;
}

::GetShopOfferReply Offer(const std::vector<ItemRow>& rows, int type = ::OFFERS) {
    ::GetShopOfferReply reply;
    auto* category = reply.add_categories();
    // The type arrives as a plain int so that a test can send a number the enum does not define,
    // such as 7.
    category->set_type(static_cast<::ShopCategoryType>(type));
    category->set_name_id("offers");
    for (const auto& row : rows)
        *category->add_shop_items() = Item(row);
    return reply;
}

class ShopTest : public Tarsk::Testing::MetagameSystemsTest {
protected:
    void SetUp() override {
        MetagameSystemsTest::SetUp();
        // The lambda hands over the fixture's own instances, so a test can inspect the same
        // objects that the context works with.
        addSystems = [this](Tarsk::Testing::TestContext& c) {
            c.Add<IRewardSystem>(rewards);
            c.Add<IAnalytics>(analytics);
            c.Add<IShopSystem>(shop);
        };
        Start();
        SignIn();
    }

    // Call this before Load in tests that need announcements. Items loaded without a timer manager
    // have an empty timer list and judge their state by time points alone.
    void WithTimer() { Engine::SceneObject::Create("Timer")->AddComponent<ZEV::Timer::TimerManager>(); }

    // The update has to start first, since its request is what Answer replies to. A failed ASSERT
    // here leaves this helper but not the calling test.
    void Load(const ::GetShopOfferReply& offer) {
        auto updating = shop->UpdateShopModel();
        Answer<::GetShopOfferRequest>(offer);
        ASSERT_TRUE(updating.IsCompletedSuccessfully());
        EXPECT_EQ(updating.Result(), shop->ShopModel());
    }

    std::shared_ptr<ShopItemModel> ItemOf(const std::string& id) const {
        return shop->ShopModel()->GetItem(id);
    }

    // Counts the item's announcements.
    std::shared_ptr<int> Watch(const std::shared_ptr<ShopItemModel>& item) {
        // The callback holds its own reference to the counter, so the count stays valid for as
        // long as the item keeps the subscription.
        auto count = std::make_shared<int>(0);
        item->update.Add([count] { ++*count; });
        return count;
    }

    void Seconds(float seconds) {
        // Advances by a duration, in quarter-second steps: 9.5 s takes 38 of them. A remainder is
        // rounded up to a whole step, and the small tolerance prevents an extra one from float
        // rounding.
        for (float passed = 0; passed < seconds - 1e-4f; passed += 0.25f)
            Engine::Application::Step(0.25f);
    }

    std::shared_ptr<MetagameRewardSystem> rewards = std::make_shared<MetagameRewardSystem>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<ShopSystem> shop = std::make_shared<ShopSystem>();
};

TEST_F(ShopTest, ItemsAreVisibleAndForSaleByTheirTimesAndLimits) {
    WithTimer();
    struct Row {
        ItemRow item;
        bool visible;
        bool available;
        std::size_t timers;
    };
    // The columns are the item, then visible, available and the number of timers. An expiry of 0
    // or a limit of 0 hides the item, while a pending renewal leaves it visible but not for sale.
    // Timers exist just for waits still ahead, here 30 s and 10 s.
    const std::vector<Row> rows{
        {{"expired", 0, -1, 1}, false, false, 0},   {{"forever", -1, -1, 1}, true, true, 0},
        {{"renewing", -1, 30, 1}, true, false, 1},  {{"sold_out", -1, -1, 0}, false, false, 0},
        {{"unlimited", -1, -1, -1}, true, true, 0}, {{"expiring", 10, -1, 1}, true, true, 1},
    };
    std::vector<ItemRow> items;
    for (const auto& row : rows)
        items.push_back(row.item);
    Load(Offer(items));
    for (const auto& row : rows) {
        auto item = ItemOf(row.item.id);
        ASSERT_TRUE(item) << row.item.id;
        EXPECT_EQ(item->IsVisible(), row.visible) << row.item.id;
        EXPECT_EQ(item->IsAvailableToBuy(), row.available) << row.item.id;
        EXPECT_EQ(item->Timers().size(), row.timers) << row.item.id;
        EXPECT_EQ(item->Category(), ShopCategory::OFFERS);
        EXPECT_EQ(item->TitleId(), row.item.id + "_title");
    }
    EXPECT_FALSE(ItemOf("forever")->ExpirationTime());

    auto expiring = ItemOf("expiring");
    auto notified = Watch(expiring);
    Seconds(9.5f);
    EXPECT_EQ(*notified, 0);
    EXPECT_TRUE(expiring->IsVisible());
    // The clock goes from 9.5 s to 10.5 s, across the expiry at 10 s, which must announce exactly
    // once.
    Seconds(1.0f);
    EXPECT_EQ(*notified, 1);
    EXPECT_FALSE(expiring->IsVisible());
    // At 35.5 s in total the 30 s renewal has passed, and the item that expired earlier must not
    // announce again.
    Seconds(25.0f);
    EXPECT_EQ(*notified, 1);
    EXPECT_TRUE(ItemOf("renewing")->IsAvailableToBuy()) << "renewed after 30 s";
}

TEST_F(ShopTest, AnUpdateReplacesTheItemsPendingNotifications) {
    WithTimer();
    Load(Offer({{"deal", 10, -1, 1}}));
    auto deal = ItemOf("deal");
    Notice(Item({"deal", 20, -1, 1}));
    // Watching starts after the notice, so an announcement made by the update itself is not
    // counted.
    auto notified = Watch(deal);
    // At 15 s the first expiry of 10 s has passed without a sound, because the notice moved it to
    // 20 s. The `deal` pointer taken before the notice still works, as the item is updated in
    // place.
    Seconds(15.0f);
    EXPECT_EQ(*notified, 0);
    Seconds(6.0f);
    EXPECT_EQ(*notified, 1);
    // One entry shows that the second timer took the place of the first instead of being added
    // beside it.
    EXPECT_EQ(deal->Timers().size(), 1u);
}

TEST_F(ShopTest, WithoutATimerManagerTheTimePointsStillDecide) {
    Load(Offer({{"deal", 10, -1, 1}}));
    EXPECT_TRUE(ItemOf("deal")->Timers().empty());
    // Visibility is worked out from the clock when asked, so the item disappears after 10 s
    // although no timer fires.
    Seconds(10.5f);
    EXPECT_FALSE(ItemOf("deal")->IsVisible());
}

TEST_F(ShopTest, ABadCategoryFailsTheUpdateAndKeepsTheOldOffer) {
    Load(Offer({{"kept"}}));
    // Load is not used here because it asserts that the update succeeds.
    auto updating = shop->UpdateShopModel();
    Answer<::GetShopOfferRequest>(Offer({{"new"}}, 7));
    ASSERT_TRUE(updating.IsFaulted());
    try {
        // Asking a faulted task for its result throws the stored exception, and FAIL catches the
        // case where nothing is thrown.
        updating.Result();
        FAIL();
    } catch (const Engine::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("(Parameter 'type')"), std::string::npos) << e.what();
    }
    // The model is replaced after the whole reply has been converted, so a failure midway leaves
    // the earlier offer in use.
    ASSERT_EQ(shop->ShopModel()->Categories().size(), 1u);
    EXPECT_TRUE(ItemOf("kept"));
    EXPECT_FALSE(ItemOf("new"));
}

TEST_F(ShopTest, BuyingPaysFirstRegistersTheRewardAndReportsThePurchase) {
    players->AddSoftCurrency(1000);
    Load(
        Offer({{"lure_pack", -1, -1, 2, 100}, {"castle", -1, -1, 1, 1000000000}, {"plain", -1, -1, -1, 50}}));
    // Later checks are relative to this balance, so coins the player already had do not matter.
    const int soft = player->GetSoftCurrencyAmount();

    auto buying = shop->BuyItem("lure_pack");
    EXPECT_EQ(player->GetSoftCurrencyAmount(), soft - 100) << "paid before the reply";
    ASSERT_EQ(client->SentOf<::PurchaseShopItemRequest>().size(), 1u);
    EXPECT_EQ(client->SentOf<::PurchaseShopItemRequest>()[0]->id(), "lure_pack");
    EXPECT_EQ(client->SentOf<::PurchaseShopItemRequest>()[0]->amount(), 1);
    ::PurchaseShopItemReply reply;
    reply.mutable_reward()->set_id(900);
    *reply.mutable_purchased_item() = Item({"lure_pack", -1, -1, 1, 100});
    // The purchased item in the reply carries a limit of 1, which replaces the 2 from the offer.
    Answer<::PurchaseShopItemRequest>(reply);
    ASSERT_TRUE(buying.IsCompletedSuccessfully());
    ASSERT_TRUE(buying.Result());
    ASSERT_EQ(buying.Result()->size(), 1u);
    EXPECT_EQ(buying.Result()->front(), rewards->GetReward(900));
    EXPECT_EQ(ItemOf("lure_pack")->RemainingLimit(), 1);
    ASSERT_EQ(analytics->purchases.size(), 1u);
    EXPECT_EQ(analytics->purchases[0], std::make_tuple(std::string("lure_pack"), 100.0, ::SC));

    // Too little currency is not an error: the task completes at once with a null result, and the
    // request count stays at one.
    auto unaffordable = shop->BuyItem("castle");
    ASSERT_TRUE(unaffordable.IsCompletedSuccessfully());
    EXPECT_FALSE(unaffordable.Result());
    EXPECT_EQ(client->SentOf<::PurchaseShopItemRequest>().size(), 1u);

    // The reply to this purchase has a reward but no purchased item. The reward is still
    // registered, but no purchase is reported to analytics.
    auto unreported = shop->BuyItem("plain");
    ::PurchaseShopItemReply bare;
    bare.mutable_reward()->set_id(901);
    Answer<::PurchaseShopItemRequest>(bare);
    ASSERT_TRUE(unreported.IsCompletedSuccessfully());
    EXPECT_TRUE(rewards->GetReward(901));
    EXPECT_EQ(analytics->purchases.size(), 1u);

    const int before = player->GetSoftCurrencyAmount();
    auto unknown = shop->BuyItem("zz");
    ASSERT_TRUE(unknown.IsFaulted());
    try {
        unknown.Result();
        FAIL();
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Shop item zz doesn't exist");
    }
    // The id is looked up before anything is paid, so an unknown item costs nothing.
    EXPECT_EQ(player->GetSoftCurrencyAmount(), before);

    // Payment is taken before the request goes out and is not returned when the request fails, so
    // the balance ends 50 lower.
    auto failing = shop->BuyItem("plain");
    Fail<::PurchaseShopItemRequest>();
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_EQ(player->GetSoftCurrencyAmount(), before - 50) << "stays paid";

    // A reply without a reward registers nothing and gives an empty list.
    auto empty = shop->BuyItem("plain");
    Answer<::PurchaseShopItemRequest>(::PurchaseShopItemReply());
    ASSERT_TRUE(empty.IsCompletedSuccessfully());
    // An empty list means the purchase went through without rewards, whereas the unaffordable case
    // above gives null. Callers have to tell the two apart.
    ASSERT_TRUE(empty.Result());
    EXPECT_TRUE(empty.Result()->empty());
}

TEST_F(ShopTest, NoticesUpdateKnownItemsAndTheShopOpensOnItsCategory) {
    Load(Offer({{"known"}}));
    auto changed = Item({"known"});
    changed.set_discount(30);
    Notice(changed);
    EXPECT_EQ(ItemOf("known")->Discount(), 30);
    // A notice for an id outside the loaded offer is ignored and does not add an item.
    Notice(Item({"stranger"}));
    EXPECT_FALSE(ItemOf("stranger"));
    changed.set_discount(40);
    // The signal takes the same item data as the notice and must lead to the same update.
    context->Signals().Get<ShopItemArrivedSignal>()->Dispatch(changed);
    EXPECT_EQ(ItemOf("known")->Discount(), 40);

    context->Signals().Get<Code::OpenShopSignal>()->Dispatch(ShopCategory::LURES);
    // The window opens over several frames, so the test steps until its view model appears.
    ASSERT_TRUE(
        Engine::Testing::StepUntil([&] { return !OpenedModels<ViewModels::ShopViewModel>().empty(); }));
    EXPECT_EQ(OpenedModels<ViewModels::ShopViewModel>()[0]->InitialCategory(), ShopCategory::LURES);
}

TEST(ShopItemCompare, IdsCompareAsTheInvariantCultureOrdersThem) {
    // Letters are compared without case first, which puts "a" before "B", and case then breaks a
    // tie with lower case first. An underscore or space sorts before a digit. Digits are compared
    // one at a time, not as numbers, so "Item2" comes after "item10".
    const std::vector<std::tuple<std::string, std::string, int>> pairs{
        {"a", "B", -1},
        {"b", "B", -1},
        {"B", "b", 1},
        {"item_10", "item10", -1},
        {"offer 2", "offer1", -1},
        {"Item2", "item10", 1},
        {"same", "same", 0},
        {"abc", "abcd", -1},
        {"z", "\xc3\xa9", -1},
    };
    for (const auto& [a, b, expected] : pairs) {
        auto left = ShopItemModel::Create(Item({a}), ShopCategory::OFFERS);
        auto right = ShopItemModel::Create(Item({b}), ShopCategory::OFFERS);
        EXPECT_EQ(left->CompareTo(right.get()), expected) << a << " vs " << b;
        // Swapping the sides must flip the sign, and the results are exactly -1, 0 or 1.
        EXPECT_EQ(right->CompareTo(left.get()), -expected) << b << " vs " << a;
    }
    auto item = ShopItemModel::Create(Item({"a"}), ShopCategory::OFFERS);
    // Null and a model of another type both give -1, so the item sorts ahead of them.
    EXPECT_EQ(item->CompareTo(nullptr), -1);
    Model::ShopCategoryModel category(::ShopCategoryInfo{});
    EXPECT_EQ(item->CompareTo(&category), -1);
}

TEST(ShopHelperTest, CategoriesMapByNumberAndOthersFailNamingType) {
    // Both enums use the numbers 0 to 5 for the same categories, and 6 is the first value that
    // either conversion rejects.
    for (int n = 0; n <= 5; ++n) {
        EXPECT_EQ(static_cast<int>(ShopHelper::ToCategoryModel(static_cast<::ShopCategoryType>(n))), n);
        EXPECT_EQ(static_cast<int>(ShopHelper::FromCategoryModel(static_cast<ShopCategory>(n))), n);
    }
    EXPECT_EQ(ShopHelper::ToCategoryModel(::LURES), ShopCategory::LURES);
    // Wrapping both lambdas in std::function gives them one type, which the braced list needs for
    // the loop.
    for (auto fail :
         {std::function<void()>([] { ShopHelper::ToCategoryModel(static_cast<::ShopCategoryType>(6)); }),
          std::function<void()>([] { ShopHelper::FromCategoryModel(static_cast<ShopCategory>(6)); })}) {
        try {
            fail();
            // ADD_FAILURE records the missing exception and lets the loop go on to the other
            // conversion, where FAIL would leave the test.
            ADD_FAILURE();
        } catch (const Engine::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find("(Parameter 'type')"), std::string::npos);
        }
    }
}

} // namespace
