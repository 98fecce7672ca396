/*
 * Follows a price from a wire message or from content to the question whether a player can pay it.
 * A PriceModel holds a list of SinglePriceModel items, and PriceExtension weighs them against a
 * PlayerModel, either once or through a watcher that follows later changes. The early tests need
 * no more than a model; those on PriceInContext start the content and player systems, because
 * icons are looked up in the content and the watcher reaches the player through the context.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "game/player/CurrencyItemExtensions.h"
#include "game/player/PriceExtension.h"
#include "game/tests/player/PlayerTestSupport.h"
#include "messages/messages.pb.h"

using Tarsk::PriceExtension;
using Tarsk::PriceModel;
using Tarsk::SinglePriceModel;
using Tarsk::Model::PlayerModel;
using PriceCurrency = SinglePriceModel::PriceCurrency;

namespace {

::CurrencyItem Item(::Currency currency, int amount, const std::string& externalId = "") {
    ::CurrencyItem item;
    item.set_currency(currency);
    item.set_amount(amount);
    item.set_external_id(externalId);
    return item;
}

PriceModel Price(std::vector<SinglePriceModel> items) {
    return PriceModel(std::move(items));
}

} // namespace

TEST(SinglePriceModel, WireCurrenciesMapByTable) {
    const struct {
        ::Currency wire;
        // Wire and content use separate enums with numbers of their own, so each kind is mapped by
        // name.
        PriceCurrency content;
    } cases[] = {{::SC, PriceCurrency::SC},
                 {::HC, PriceCurrency::HC},
                 {::PREY_TOKEN, PriceCurrency::PREY_TOKEN},
                 {::WEAPON_TOKEN, PriceCurrency::WEAPON_TOKEN},
                 {::IN_APP, PriceCurrency::IN_APP}};
    for (const auto& c : cases)
        EXPECT_EQ(SinglePriceModel::ConvertProtoCurrency(c.wire), c.content) << c.wire;
    // A prey token is 3 in content but 2 on the wire, so a plain cast in place of the table would
    // turn it into another kind.
    EXPECT_EQ(static_cast<int>(SinglePriceModel::ConvertProtoCurrency(::PREY_TOKEN)), 3);

    // Numbers without a wire kind are refused with an exception that names the argument and the
    // value, and are not mapped to some default currency.
    for (const int bad : {5, -1}) {
        try {
            SinglePriceModel::ConvertProtoCurrency(static_cast<::Currency>(bad));
            ADD_FAILURE() << bad;
        } catch (const Engine::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find("'currency'"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(std::to_string(bad)), std::string::npos);
        }
    }
    // A wire price with an unknown kind is refused whole.
    ::PriceInfo info;
    *info.add_prices() = Item(::IN_APP, 1, "store.pack");
    *info.add_prices() = Item(static_cast<::Currency>(7), 1);
    // The braces are needed: PriceModel(info) as a statement would declare a new variable called
    // info and never read the message.
    EXPECT_THROW(PriceModel{info}, Engine::ArgumentOutOfRangeException);

    const SinglePriceModel fromWire(Item(::IN_APP, 1, "store.pack"));
    EXPECT_EQ(fromWire.Currency(), PriceCurrency::IN_APP);
    EXPECT_EQ(fromWire.ExternalId(), "store.pack");
}

TEST(PriceModel, AffordabilityRules) {
    PlayerModel player;
    player.AddSoftCurrency(100);
    player.AddPreyToken("pt_boar", 5);
    player.AddWeaponToken("wt_w_carbine", 2);

    // A price without items is affordable because no item stands in the way, yet it has no item
    // that is affordable. The "all" question is true for an empty list and the "any" question is
    // false.
    const PriceModel free;
    EXPECT_TRUE(free.IsFree());
    EXPECT_TRUE(PriceExtension::IsPriceAffordable(free, &player));
    EXPECT_FALSE(free.IsInApp());
    EXPECT_FALSE(PriceExtension::IsAnyItemAffordable(free, &player));

    // The amounts sit on the boundary: holding exactly the price is enough, and one less is not.
    // An in-app item needs no balance, so 999 passes. The unknown currency is refused even at
    // amount 0, so it does not pass merely for costing nothing.
    const struct {
        const char* name;
        SinglePriceModel item;
        bool affordable;
    } cases[] = {
        {"100 SC with 100", {PriceCurrency::SC, 100, ""}, true},
        {"101 SC with 100", {PriceCurrency::SC, 101, ""}, false},
        {"1 HC with 0", {PriceCurrency::HC, 1, ""}, false},
        {"in-app", {PriceCurrency::IN_APP, 999, "store.pack"}, true},
        {"5 prey tokens with 5", {PriceCurrency::PREY_TOKEN, 5, "pt_boar"}, true},
        {"6 prey tokens with 5", {PriceCurrency::PREY_TOKEN, 6, "pt_boar"}, false},
        {"a token not held", {PriceCurrency::PREY_TOKEN, 1, "pt_fox"}, false},
        {"2 weapon tokens with 2", {PriceCurrency::WEAPON_TOKEN, 2, "wt_w_carbine"}, true},
        {"unknown currency", {static_cast<PriceCurrency>(9), 0, ""}, false},
    };
    // Each case is asked twice, as a single item and as a price made of that item alone, and both
    // ways must agree.
    for (const auto& c : cases) {
        EXPECT_EQ(PriceExtension::IsPriceItemAffordable(&c.item, &player), c.affordable) << c.name;
        EXPECT_EQ(PriceExtension::IsPriceAffordable(Price({c.item}), &player), c.affordable) << c.name;
    }
    PlayerModel poorer;
    poorer.AddSoftCurrency(99);
    EXPECT_FALSE(PriceExtension::IsPriceAffordable(Price({{PriceCurrency::SC, 100, ""}}), &poorer));
    EXPECT_FALSE(PriceExtension::IsPriceItemAffordable(nullptr, &player));
    // An in-app item needs no balance, but without a player even that price is not affordable.
    EXPECT_FALSE(PriceExtension::IsPriceAffordable(Price({{PriceCurrency::IN_APP, 1, ""}}), nullptr));

    // The player holds no hard currency, so the in-app item passes and the 10 HC item fails. The
    // whole price needs both and is refused, while one passing item is enough for
    // IsAnyItemAffordable.
    const auto mixed = Price({{PriceCurrency::IN_APP, 1, "p"}, {PriceCurrency::HC, 10, ""}});
    EXPECT_TRUE(mixed.IsInApp());
    EXPECT_FALSE(PriceExtension::IsPriceAffordable(mixed, &player));
    EXPECT_TRUE(PriceExtension::IsAnyItemAffordable(mixed, &player));
    // The same kinds in the other order are no in-app price: the first item decides, so the order
    // of the items must be preserved.
    EXPECT_FALSE(Price({{PriceCurrency::HC, 10, ""}, {PriceCurrency::IN_APP, 1, "p"}}).IsInApp());
}

TEST(CurrencyItemExtensions, FirstAmountAndItemsOfAKind) {
    ::PriceInfo info;
    *info.add_prices() = Item(::HC, 5);
    *info.add_prices() = Item(::SC, 30);
    *info.add_prices() = Item(::SC, 70);
    using Tarsk::Utils::CurrencyItemExtensions;
    // The first match counts: 30, not the later 70 and not their sum of 100. A kind that is not
    // listed gives 0.
    EXPECT_EQ(CurrencyItemExtensions::GetFirstCurrencyAmount(info.prices(), ::SC), 30);
    EXPECT_EQ(CurrencyItemExtensions::GetFirstCurrencyAmount(info.prices(), ::HC), 5);
    EXPECT_EQ(CurrencyItemExtensions::GetFirstCurrencyAmount(info.prices(), ::PREY_TOKEN), 0);
    const auto soft = CurrencyItemExtensions::GetCurrencyItems(info.prices(), ::SC);
    ASSERT_EQ(soft.size(), 2u);
    EXPECT_EQ(soft[1].amount(), 70);
    // Built from content the entries keep their order.
    Assets::Tarsk::Content::Model::PriceContentModel content;
    content.priceItems = {{PriceCurrency::HC, 3, std::nullopt}, {PriceCurrency::PREY_TOKEN, 4, "pt_boar"}};
    const PriceModel price(content);
    ASSERT_EQ(price.PriceItems().size(), 2u);
    EXPECT_EQ(price.PriceItems()[1].ExternalId(), "pt_boar");
    EXPECT_TRUE(PriceModel(Assets::Tarsk::Content::Model::PriceContentModel{}).IsFree());
}

class PriceInContext : public PlayerTest::PlayerFixture {};

TEST_F(PriceInContext, IconsByCurrency) {
    Start();
    // The icon is optional because two outcomes differ: a token the content does not know has no
    // icon at all, while an in-app price gives an empty string.
    const struct {
        SinglePriceModel price;
        std::optional<std::string> icon;
    } cases[] = {
        {{PriceCurrency::SC, 1, ""}, "icon-currency-silver"},
        {{PriceCurrency::HC, 1, ""}, "icon-currency-gold"},
        {{PriceCurrency::PREY_TOKEN, 1, "pt_boar"}, "pt_boar"},
        {{PriceCurrency::PREY_TOKEN, 1, "pt_none"}, std::nullopt},
        {{PriceCurrency::WEAPON_TOKEN, 1, "wt_w_carbine"},
         content->GetWeaponTokenContentModel("wt_w_carbine")->smallIcon->assetName},
        {{PriceCurrency::WEAPON_TOKEN, 1, "wt_none"}, std::nullopt},
        {{PriceCurrency::IN_APP, 1, "store.pack"}, ""},
    };
    // Soft and hard currency have fixed icon names; a token's icon is found in the content by the
    // item's external id.
    for (const auto& c : cases)
        EXPECT_EQ(content->GetSinglePriceIconPath(c.price), c.icon) << c.price.ExternalId();
}

TEST_F(PriceInContext, WatcherAnnouncesOnlyFlips) {
    Start();
    auto player = std::make_shared<PlayerModel>();
    // The model is loaded into the player system before the watcher is made, since the watcher is
    // given only the context and gets the player from there.
    players->Load(player);
    const auto watcher =
        PriceExtension::PriceAffordableWatcher(Price({{PriceCurrency::SC, 100, ""}}), context);
    std::vector<bool> heard;
    watcher->AddUpdateListener([&](const bool& value) { heard.push_back(value); });
    watcher->On();
    EXPECT_FALSE(watcher->Value());
    // The balance runs 50, 110, 115, 15 against a price of 100. Only the second and fourth steps
    // cross it, so four changes give two announcements, true and then false.
    player->AddSoftCurrency(50);
    player->AddSoftCurrency(60);
    player->AddSoftCurrency(5);
    player->AddSoftCurrency(-100);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// A held token growing is no change of the token dictionary, so the wallet alone misses it.
TEST_F(PriceInContext, ATokenPriceTurnsAffordableWhenAHeldTokenGrows) {
    Start();
    auto player = std::make_shared<PlayerModel>();
    players->Load(player);
    // 3 of the 5 needed: the token is already in the dictionary, so the next addition only changes
    // its amount.
    player->AddPreyToken("pt_boar", 3);
    const auto watcher =
        PriceExtension::PriceAffordableWatcher(Price({{PriceCurrency::PREY_TOKEN, 5, "pt_boar"}}), context);
    watcher->On();
    EXPECT_FALSE(watcher->Value());
    // 3 plus 2 meets the price exactly. To notice it, the watcher has to listen to the token's own
    // model as well as to the wallet.
    players->AddPreyToken("pt_boar", 2);
    EXPECT_TRUE(watcher->Value());

    // A replaced model is followed from then on, and the old one no longer.
    const auto old = player->PreyTokens()->Value().at("pt_boar");
    ::LoginReply reply;
    *reply.add_currencies() = Item(::PREY_TOKEN, 1, "pt_boar");
    // The reply puts a new model with amount 1 in place of the old one, so the price is out of
    // reach again and the watcher has to move its listener to the new model.
    player->Update(reply);
    EXPECT_FALSE(watcher->Value());
    // 50 would cover the price, but this object no longer belongs to the player, who holds 1.
    old->SetAmount(50);
    EXPECT_FALSE(watcher->Value());
    // 1 plus 4 reaches 5 again. The call goes straight to the model, so the watcher hears it
    // without help from the player system.
    player->AddPreyToken("pt_boar", 4);
    EXPECT_TRUE(watcher->Value());

    // Switched off it stays where it was.
    watcher->Off();
    // The holding falls back to 1, below the price, but the value stays true. After Off the
    // watcher gives its last answer, which need not match the player any more.
    player->AddPreyToken("pt_boar", -4);
    EXPECT_TRUE(watcher->Value());
}
