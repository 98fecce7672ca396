/*
 * Checks the view models that turn prices into text, icon and switch states, and the views that
 * show them. The fixture joins packed content, a player model and a fake store in one test
 * context. Wallet changes reach a price through the context's currency signal, while store texts
 * reach it through values the fake store shares with it. A price follows the wallet only between
 * On and Off, so tests switch it on before they expect it to react. The state "on" of
 * NotEnoughMoney means that the player can pay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "game/content/ContentLoadedSignal.h"
#include "game/content/ContentSystem.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerSystem.h"
#include "game/tests/ContextFixtures.h"
#include "game/tests/player/PlayerTestSupport.h"
#include "game/rewards/PriceViews.h"
#include "messages/messages.pb.h"
#include "ui/connector/NameSpriteSource.h"

using namespace Tarsk;
using Kind = SinglePriceModel::PriceCurrency;

namespace {

// Knows the single product "gems_small" and answers other ids with an empty optional. The product
// it returns is built from the two members below, so a test that changes them afterwards reaches
// view models that already hold the product.
class FakeStore : public Systems::System, public virtual Systems::IStoreProductSource {
public:
    std::optional<Systems::StoreProduct> GetProduct(const std::string& productId) const override {
        if (productId != "gems_small") return std::nullopt;
        return Systems::StoreProduct{text, ready};
    }
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>> text =
        std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>("0,99 EUR");
    std::shared_ptr<ZEV::MVVM::ModifiableValue<bool>> ready = std::make_shared<ZEV::MVVM::ModifiableValue<bool>>(false);
};

// A null source or one of another kind gives a marker text, so a wrong icon shows up as a failed
// comparison and not as a null access.
std::string IconName(const std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>& source) {
    auto named = std::dynamic_pointer_cast<ZEV::LibraryConnector::NameSpriteSource>(source);
    return named ? named->name : "<not a name>";
}

// The packed content, a real player model with 99 SC and no tokens, and a fake store.
class PriceViewTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both callbacks have to be in place before Create is called on the context.
        context->addSignals = [](Testing::TestContext& c) { c.Signals().Add<Systems::ContentLoadedSignal>(); };
        context->addSystems = [this](Testing::TestContext& c) {
            c.Add<Systems::IContentSystem>(content);
            c.Add<Systems::IPlayerSystem>(players);
            c.Add<Systems::IStoreProductSource>(store);
        };
        context->Create(nullptr);
        // Loading completes over engine steps, so the fixture steps until it is done before the
        // player gets its content.
        auto loading = content->LoadLocal(PlayerTest::PackedText());
        ASSERT_TRUE(Engine::Testing::StepUntil([&] { return loading.IsCompleted(); }));
        loading.Result();
        player->SetContent(PlayerTest::PackedContent());
        players->Load(player);
        // Adding the difference brings the balance to 99 whatever it was before: from 20 it adds
        // 79, from 250 it adds -151.
        player->AddSoftCurrency(99 - player->SoftCurrency()->Value());
    }

    // The wallet changes and the change is announced, as the player system does it.
    void Earn(int amount) {
        // The model changes before the dispatch so that listeners read the new balance. Earn(0)
        // changes nothing and only announces, which tests use to make a price look at the wallet
        // again.
        player->AddSoftCurrency(amount);
        context->Signals().Get<Model::PlayerCurrencyAmountChanged>()->Dispatch(::Currency(), std::string(), amount);
    }

    std::shared_ptr<Testing::TestContext> context = std::make_shared<Testing::TestContext>();
    std::shared_ptr<Systems::ContentSystem> content = std::make_shared<Systems::ContentSystem>();
    std::shared_ptr<Systems::PlayerSystem> players = std::make_shared<Systems::PlayerSystem>();
    std::shared_ptr<Model::PlayerModel> player = std::make_shared<Model::PlayerModel>();
    std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
};

TEST_F(PriceViewTest, AffordabilityFollowsCurrencyChangesWhileOn) {
    auto price = std::make_shared<SinglePriceViewModel>(context, SinglePriceModel(Kind::SC, 100, ""));
    price->On();
    EXPECT_EQ(price->NotEnoughMoney()->Value(), "off") << "99 of 100: cannot pay";
    Earn(1);
    EXPECT_EQ(price->NotEnoughMoney()->Value(), "on") << "\"on\" is the state of a price the player can pay";

    // The two lines that follow do what Earn(-50) would, leaving 50 SC. Switching on again does
    // not compare the balance anew, so the old state stands until the next announcement.
    price->Off();
    player->AddSoftCurrency(-50);
    context->Signals().Get<Model::PlayerCurrencyAmountChanged>()->Dispatch(::Currency(), std::string(), -50);
    price->On();
    EXPECT_EQ(price->NotEnoughMoney()->Value(), "on") << "a change while off is not seen yet";
    Earn(0);
    EXPECT_EQ(price->NotEnoughMoney()->Value(), "off") << "it shows at the first change after switching on";
}

// A screen closed by an earlier listener of the same currency change drops its price: the price's
// watcher, listed in that dispatch, is not called on the freed view model.
TEST_F(PriceViewTest, APriceDroppedByAnEarlierListenerOfTheChangeIsNotCalled) {
    auto signal = context->Signals().Get<Model::PlayerCurrencyAmountChanged>();
    std::shared_ptr<SinglePriceViewModel> price;
    // This listener is added before the price is switched on, so it stands ahead of the price's
    // own watcher in the dispatch.
    signal->AddListener([&price](const ::Currency&, const std::string&, const int&) { price.reset(); });
    price = std::make_shared<SinglePriceViewModel>(context, SinglePriceModel(Kind::SC, 100, ""));
    price->On();
    // The value is held on its own because it must outlive the view model. Earn(1) brings the
    // wallet to 100, so a watcher that still ran would have turned it to "on".
    auto shown = price->NotEnoughMoney();
    EXPECT_EQ(shown->Value(), "off");
    Earn(1);
    EXPECT_EQ(price, nullptr);
    EXPECT_EQ(shown->Value(), "off") << "the dropped price saw the change";
}

TEST_F(PriceViewTest, HardCurrencyAndInAppEntries) {
    // This price is never switched on: its text, icon and states are already set by the
    // constructor.
    SinglePriceViewModel gold(context, SinglePriceModel(Kind::HC, 50, ""));
    EXPECT_EQ(gold.Text()->Value(), "50");
    EXPECT_EQ(IconName(gold.Icon()->Value()), "icon-currency-gold");
    EXPECT_EQ(gold.InAppStateSwitch()->Value(), "off");
    EXPECT_FALSE(gold.InApp()->Value());
    EXPECT_TRUE(gold.Initialized()->Value());

    // The entry's amount of 0 is not shown; the text comes from the store product. Later changes
    // of the store's text and ready flag must pass through to the same view model.
    auto inApp = std::make_shared<SinglePriceViewModel>(context, SinglePriceModel(Kind::IN_APP, 0, "gems_small"));
    inApp->On();
    EXPECT_EQ(inApp->Text()->Value(), "0,99 EUR");
    EXPECT_TRUE(inApp->InApp()->Value());
    EXPECT_EQ(inApp->InAppStateSwitch()->Value(), "on");
    EXPECT_FALSE(inApp->Initialized()->Value());
    store->text->Setup("1,09 EUR");
    store->ready->Setup(true);
    EXPECT_EQ(inApp->Text()->Value(), "1,09 EUR");
    EXPECT_TRUE(inApp->Initialized()->Value());

    SinglePriceViewModel unknown(context, SinglePriceModel(Kind::IN_APP, 0, "nothing"));
    EXPECT_EQ(unknown.Text()->Value(), "");
    EXPECT_FALSE(unknown.Initialized()->Value()) << "an unknown product never shows as ready";

    // Without an in-app state switch the icon hides for an in-app price.
    auto object = Engine::SceneObject::CreateUI("price");
    auto view = object->AddComponent<SinglePriceView>();
    // No prefab fills the fields here, so they are wired by hand before Setup uses them.
    view->icon = Engine::SceneObject::CreateUI("icon", object->transform())->AddComponent<Engine::Image>();
    view->text = Engine::SceneObject::CreateUI("text", object->transform())->AddComponent<Engine::TextLabel>();
    view->Setup(inApp);
    EXPECT_EQ(view->text->text(), "1,09 EUR");
    EXPECT_FALSE(view->icon->sceneObject()->activeSelf());
    // The same view is set up a second time, and the icon hidden for the in-app price has to be
    // shown again.
    view->Setup(std::make_shared<SinglePriceViewModel>(context, SinglePriceModel(Kind::HC, 50, "")));
    EXPECT_TRUE(view->icon->sceneObject()->activeSelf());
    EXPECT_EQ(view->text->text(), "50");
}

TEST_F(PriceViewTest, ComplexPricesAndTheirEntryViews) {
    // With no entries there is nothing to fall short of and nothing to wait for, so the price is
    // free, payable and initialized at once.
    ComplexPriceViewModel free(context, PriceModel(std::vector<SinglePriceModel>{}));
    EXPECT_TRUE(free.Items()->Value().empty());
    EXPECT_EQ(free.IsFree()->Value(), "on");
    EXPECT_EQ(free.NotEnoughMoney()->Value(), "on");
    EXPECT_TRUE(free.Initialized()->Value());

    // A price of several entries is payable only when both are covered. The wallet goes from 99 SC
    // and 0 tokens to 5 tokens, then to 100 SC, and only the last step turns the state to "on".
    const PriceModel both({SinglePriceModel(Kind::SC, 100, ""), SinglePriceModel(Kind::PREY_TOKEN, 5, "pt_boar")});
    auto price = std::make_shared<ComplexPriceViewModel>(context, both);
    price->On();
    EXPECT_EQ(price->IsFree()->Value(), "off");
    EXPECT_EQ(price->NotEnoughMoney()->Value(), "off") << "both short";
    // The tokens go through the player system, and Earn(0) then announces a change so that the
    // price is worked out again.
    players->AddPreyToken("pt_boar", 5);
    Earn(0);
    EXPECT_EQ(price->NotEnoughMoney()->Value(), "off") << "SC still short";
    Earn(1);
    EXPECT_EQ(price->NotEnoughMoney()->Value(), "on");
    // 5 - 1 = 4 tokens against a price of 5, so the state must also fall back, although the SC are
    // still enough.
    players->AddPreyToken("pt_boar", -1);
    Earn(0);
    EXPECT_EQ(price->NotEnoughMoney()->Value(), "off") << "tokens short";
    EXPECT_TRUE(price->Initialized()->Value());

    auto object = Engine::SceneObject::CreateUI("complex");
    auto view = object->AddComponent<ComplexPriceView>();
    auto entry = Engine::SceneObject::CreateUI("entry", object->transform());
    entry->SetActive(false);
    auto entryView = entry->AddComponent<SinglePriceView>();
    entryView->icon = entry->AddComponent<Engine::Image>();
    entryView->text = Engine::SceneObject::CreateUI("text", entry->transform())->AddComponent<Engine::TextLabel>();
    // There is one inactive template and an empty list. Setup has to bring the list to one view
    // per entry, in the order of the price.
    view->itemTemplate = entryView;
    view->itemViews = std::make_shared<std::vector<Engine::Ref<SinglePriceView>>>();
    view->Setup(price);
    ASSERT_EQ(view->itemViews->size(), 2u);
    EXPECT_EQ((*view->itemViews)[0]->text->text(), "100");
    EXPECT_EQ((*view->itemViews)[1]->text->text(), "5");
}

} // namespace
