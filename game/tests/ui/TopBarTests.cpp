/*
 * Tests the top bar against a real player model inside a small context. SetUp fills the player,
 * loads it into a player system and initialises the context, after which each test builds a view
 * by hand and connects it through a view model. Changes to the player must show up in labels and
 * progress bar, and button presses must come out as shop signals or profile requests, which the
 * fixture records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/testing/WebRequestTestServer.h"
#include "game/context/LockitSystem.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerSystem.h"
#include "game/tests/ContextFixtures.h"
#include "game/tests/ui/LockitAssets.h"
#include "game/tests/ui/UiTestSupport.h"
#include "game/ui/OpenShopSignal.h"
#include "game/ui/TopBarView.h"
#include "messages/messages.pb.h"

using namespace Tarsk;
using namespace Tarsk::Testing;
using Content::Model::Shop::ShopCategory;
using Engine::Ref;
using Engine::SceneObject;

namespace {

// Replaces the opening of the profile with a counter, so a press can be checked without any
// profile window. Everything else is inherited from the real player system.
class ProfileCountingPlayerSystem : public Systems::PlayerSystem {
public:
    int profiles = 0;
    void OpenProfile() override { ++profiles; }
};

class TopBarTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Only "level" is needed: the level label joins this text with the number, as in "Level
        // 9".
        lockitAssets = std::make_unique<LockitAssets>("Production", R"({"level":"Level"})");
        // The lambda is called on the spot, so the filled message is passed as a single argument.
        // 30 of 120 points gives the 0.25 expected from the progress bar.
        player->Update([] {
            ::PlayerLevelInfo info;
            info.set_level(9);
            info.set_current_level_xp(30);
            info.set_next_level_xp(120);
            return info;
        }());
        player->AddSoftCurrency(150);
        player->AddHardCurrency(12);
        player->ChangeName("Hunter");
        // The player is loaded before any view model is built, because the constructor throws
        // without one, as the last test shows.
        players->Load(player);
        // Set before Create, since this hook is what puts the two systems into the context.
        context->addSystems = [this](TestContext& c) {
            c.Add<Systems::ILockitSystem>(std::make_shared<Systems::LockitSystem>());
            c.Add<Systems::IPlayerSystem>(players);
        };
        context->Create(nullptr);
        auto init = context->Init();
        ASSERT_TRUE(Engine::Testing::StepUntil([&] { return init.IsCompleted(); }));
        init.Result();
        // Taken after Init has finished. Each category is appended, so both the number and the
        // order of the signals can be checked.
        context->Signals().Get<Code::OpenShopSignal>()->AddListener(
            [this](const ShopCategory& category) { shops.push_back(category); });
    }
    void TearDown() override {
        // The context is released before the lockit assets its lockit system was set up with.
        context.reset();
        lockitAssets.reset();
        UiTest::TearDown();
    }

    // Builds the view with all its parts but leaves it unconnected. The caller has to call Setup,
    // and every part must be assigned before that because Setup fills them.
    Ref<Views::TopBarView> View() {
        auto object = SceneObject::CreateUI("top bar", canvas->transform());
        auto view = object->AddComponent<Views::TopBarView>();
        auto label = [&](const char* name) {
            return SceneObject::CreateUI(name, object->transform())->AddComponent<Engine::TextLabel>();
        };
        view->softCurrency = label("sc");
        view->hardCurrency = label("hc");
        view->playerLevel = label("level");
        view->playerName = label("name");
        view->goToPlayerProfileButton = Button(true, object->transform());
        view->playerAvatar = Panel("avatar", object->transform())->GetComponent<Engine::Image>();
        // One object carries both the animated bar and the image whose fill it drives, so the
        // image is fetched from that same object.
        auto bar = Panel("xp", object->transform());
        view->xpProgressBar = bar->AddComponent<ZEV::MVVM::AnimatedProgressBar>();
        view->xpProgressBar->progressBar = bar->GetComponent<Engine::Image>();
        view->softCurrencyButton = Button(true, object->transform());
        view->hardCurrencyButton = Button(true, object->transform());
        return view;
    }

    std::unique_ptr<LockitAssets> lockitAssets;
    std::shared_ptr<Model::PlayerModel> player = std::make_shared<Model::PlayerModel>();
    std::shared_ptr<ProfileCountingPlayerSystem> players = std::make_shared<ProfileCountingPlayerSystem>();
    std::shared_ptr<TestContext> context = std::make_shared<TestContext>();
    std::vector<ShopCategory> shops;
};

TEST_F(TopBarTest, TheLabelsAndTheProgressBarFollowThePlayer) {
    auto view = View();
    // The second argument decides whether the currency buttons can be used. Setup alone fills in
    // the labels and the bar, without a frame in between.
    view->Setup(std::make_shared<ViewModels::TopBarViewModel>(context, true));
    EXPECT_EQ(view->playerLevel->text(), "Level 9");
    EXPECT_EQ(view->softCurrency->text(), "150");
    EXPECT_EQ(view->hardCurrency->text(), "12");
    EXPECT_EQ(view->playerName->text(), "Hunter");
    EXPECT_FLOAT_EQ(view->xpProgressBar->progressBar->fillAmount(), 0.25f);

    ::PlayerLevelInfo next;
    next.set_level(10);
    next.set_current_level_xp(0);
    next.set_next_level_xp(200);
    player->Update(next);
    // Goes through the player system, whereas the line above changes the model directly. Both must
    // reach the view: 150 less 50 gives 100.
    players->AddSoftCurrency(-50);
    EXPECT_EQ(view->playerLevel->text(), "Level 10");
    EXPECT_EQ(view->softCurrency->text(), "100");
    // Labels change at once, but the bar moves over time. 20 frames of 0.25 s give it 5 s to
    // arrive at 0 of 200.
    Frames(20, 0.25f);
    EXPECT_FLOAT_EQ(view->xpProgressBar->progressBar->fillAmount(), 0.0f);
}

TEST_F(TopBarTest, EitherCurrencyOpensTheShopsCurrenciesAndTheAvatarTheProfile) {
    auto view = View();
    view->Setup(std::make_shared<ViewModels::TopBarViewModel>(context, true));
    EXPECT_TRUE(view->softCurrencyButton->interactable());
    view->softCurrencyButton->Press();
    view->hardCurrencyButton->Press();
    // Two equal entries prove that each button sent exactly one signal, and that the hard currency
    // button does not ask for another category.
    EXPECT_EQ(shops, (std::vector<ShopCategory>{ShopCategory::CURRENCIES, ShopCategory::CURRENCIES}));
    EXPECT_EQ(players->profiles, 0);
    view->goToPlayerProfileButton->Press();
    EXPECT_EQ(players->profiles, 1);
}

TEST_F(TopBarTest, WithTheCurrencyButtonsOffATapFiresNothing) {
    auto view = View();
    view->Setup(std::make_shared<ViewModels::TopBarViewModel>(context, false));
    EXPECT_FALSE(view->softCurrencyButton->interactable());
    EXPECT_FALSE(view->hardCurrencyButton->interactable());
    // Press goes through the button's own check, so a button that is not interactable passes
    // nothing on and shops stays empty.
    view->softCurrencyButton->Press();
    view->hardCurrencyButton->Press();
    EXPECT_TRUE(shops.empty());
}

TEST_F(TopBarTest, ATopBarNeedsAPlayer) {
    auto empty = std::make_shared<TestContext>();
    empty->addSystems = [](TestContext& c) {
        // This player system never gets a Load call, so it has no player to offer. The exception
        // comes from the constructor, before any view is involved.
        c.Add<Systems::IPlayerSystem>(std::make_shared<Systems::PlayerSystem>());
    };
    empty->Create(nullptr);
    EXPECT_THROW(ViewModels::TopBarViewModel(empty, true), Engine::NullReferenceException);
}

} // namespace
