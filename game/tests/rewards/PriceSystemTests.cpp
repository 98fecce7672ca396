/*
 * Drives price checks and payments through a real player system and player model, with a window
 * system that can open the overlay for a price the player cannot pay. The fixture starts from 99
 * SC and 8 tokens of "p1", and its signal listeners record what is announced. Tests then read the
 * return value, the balances, the recordings and the number of children under the default layer.
 * The balances are set before the listeners are added, so the recordings hold only what a test
 * itself causes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/player/PlayerModel.h"
#include "game/player/PlayerSystem.h"
#include "game/rewards/PriceNotAffordableView.h"
#include "game/rewards/PriceSystem.h"
#include "game/tests/ui/WindowTestSupport.h"
#include "messages/messages.pb.h"

using namespace Tarsk;
using namespace Tarsk::Testing;
using Kind = SinglePriceModel::PriceCurrency;

namespace {

class PriceSystemTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The name has to match the one passed to RegisterWindow below, which is how the window
        // type finds this template.
        Engine::Assets::RegisterTemplate("ui/price", [] {
            auto object = Engine::SceneObject::CreateUI("PriceNotAffordable");
            object->AddComponent<PriceNotAffordableView>();
            return object;
        });
        player->AddSoftCurrency(99);
        player->AddPreyToken("p1", 8);
        players->Load(player);
        currencySignal->AddListener([this](const ::Currency& kind, const std::string& id, const int& amount) {
            currencies.emplace_back(kind, id, amount);
        });
        tokenSignal->AddListener(
            [this](const std::string& id, const int& amount) { tokens.emplace_back(id, amount); });
        Start(
            [this](Systems::WindowSystem::Conductors& c) {
                auto conductor = std::make_shared<ScriptedConductor>(defaultLayer->transform());
                conductor->windows = [](ScriptedConductor& s) {
                    s.RegisterWindow<PriceNotAffordableView>("ui/price");
                };
                c.insert({ViewModels::WindowLayer::Default, conductor});
            },
            [this](TestContext& c) {
                c.Add<Systems::IPlayerSystem>(players);
                c.Add<IPriceSystem>(prices);
            });
    }

    int Overlays() const { return defaultLayer->transform()->childCount(); }

    std::shared_ptr<Model::PlayerCurrencyAmountChanged> currencySignal =
        std::make_shared<Model::PlayerCurrencyAmountChanged>();
    std::shared_ptr<Model::PlayerPreyTokenAmountChanged> tokenSignal =
        std::make_shared<Model::PlayerPreyTokenAmountChanged>();
    std::shared_ptr<Model::PlayerModel> player = std::make_shared<Model::PlayerModel>();
    // Members are built in the order they are declared, so both signals must stand above this line
    // and the price system below it.
    std::shared_ptr<Systems::PlayerSystem> players =
        std::make_shared<Systems::PlayerSystem>(currencySignal, tokenSignal, nullptr, nullptr);
    std::shared_ptr<PriceSystem> prices = std::make_shared<PriceSystem>(players);
    std::vector<std::tuple<::Currency, std::string, int>> currencies;
    std::vector<std::pair<std::string, int>> tokens;
};

TEST_F(PriceSystemTest, AnUnaffordablePriceOpensTheOverlayOnceAndAnAffordableOneNothing) {
    const PriceModel hundred({SinglePriceModel(Kind::SC, 100, "")});
    EXPECT_FALSE(prices->CheckPrice(hundred));
    // The refusal is returned at once, but the overlay is looked for only after some frames have
    // run.
    Frames(3);
    EXPECT_EQ(Overlays(), 1);
    EXPECT_EQ(defaultLayer->transform()->GetChild(0)->GetComponent<PriceNotAffordableView>() != nullptr,
              true);

    // 99 + 1 = 100, so a balance equal to the price is enough. The overlay count of 1 is the one
    // from the first check, and the balance stays 100 because checking takes nothing.
    players->AddSoftCurrency(1);
    EXPECT_TRUE(prices->CheckPrice(hundred));
    Frames(3);
    EXPECT_EQ(Overlays(), 1);
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 100);
}

TEST_F(PriceSystemTest, PayTakesEachEntryThroughThePlayerSystemAndNoRealMoney) {
    prices->Pay(PriceModel({SinglePriceModel(Kind::IN_APP, 5, "store.pack")}));
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 99);
    EXPECT_EQ(player->GetPreyTokenAmount("p1"), 8);
    EXPECT_TRUE(currencies.empty());

    prices->Pay(PriceModel({SinglePriceModel(Kind::PREY_TOKEN, 5, "p1"), SinglePriceModel(Kind::SC, 9, "")}));
    EXPECT_EQ(player->GetPreyTokenAmount("p1"), 3);
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 90);
    // The signals carry the new balance and not the amount paid: 8 - 5 = 3 and 99 - 9 = 90. A
    // token payment is announced on both signals, a soft currency payment on the currency signal
    // alone.
    EXPECT_EQ(tokens, (std::vector<std::pair<std::string, int>>{{"p1", 3}}));
    EXPECT_EQ(currencies, (std::vector<std::tuple<::Currency, std::string, int>>{{::PREY_TOKEN, "p1", 3},
                                                                                 {::SC, "", 90}}));
}

TEST_F(PriceSystemTest, AnEntryOfAnUnknownCurrencyFailsWithNothingPaid) {
    // The valid entry comes first on purpose: a payment that took entries as it met them would
    // leave 89 SC before it reached the bad one.
    const PriceModel broken(
        {SinglePriceModel(Kind::SC, 10, ""), SinglePriceModel(static_cast<Kind>(9), 1, "")});
    EXPECT_THROW(prices->Pay(broken), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 99);
    EXPECT_TRUE(currencies.empty());
}

} // namespace
