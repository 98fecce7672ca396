// The tutorial's tooltips over stored preferences in memory, and the analytics system over the
// engine's attribution stand-in.
#include <gtest/gtest.h>

#include "engine/app/Prefs.h"
#include "engine/app/Resources.h"
#include "engine/sdk/Attribution.h"
#include "engine/testing/EngineTest.h"
#include "metagame/screens/events/EventsHubViewModel.h"
#include "metagame/screens/main/MainscreenViewModel.h"
#include "metagame/screens/profile/PlayerProfileViewModel.h"
#include "metagame/screens/ranking/RankingScreenViewModel.h"
#include "metagame/screens/shop/ShopViewModel.h"
#include "metagame/screens/weapons/WeaponWindowViewModel.h"
#include "metagame/screens/album/ZombieAlbumViewModel.h"
#include "metagame/systems/events/RankingSystem.h"
#include "metagame/systems/TarskAnalytics.h"
#include "metagame/systems/TutorialSystem.h"
#include "metagame/tests/support/MetagameSystemsTest.h"
#include "metagame/tests/support/screens/ScreenTest.h"
#include "quality/acquisition/Tracking.h"
#include "quality/acquisition/UserAcquisitionEvents.h"
#include "quality/acquisition/UserAcquisitionService.h"

namespace {

using namespace Tarsk;
using namespace Tarsk::Systems;
using namespace Tarsk::ViewModels;
using ZEV::UserAcquisition::Tracking;

// Stands in for the tooltip system and keeps the requested ids in call order, so a test sees both
// which tooltips came up and how often. Hiding does nothing, and the text getters return empty
// strings.
class RecordingTooltips : public System, public virtual ITooltipSystem {
public:
    std::vector<std::string> shown;
    void ShowTooltip(const std::string& id) override { shown.push_back(id); }
    void HideTooltip() override {}
    std::string GetTitle(const std::string&) const override { return {}; }
    std::string GetDescription(const std::string&) const override { return {}; }
    std::string GetIconId(const std::string&) const override { return {}; }
};

// Counts the two tutorial reports and ignores the rest. Counters, not flags, because the tests
// must tell one report from two.
class CountingAnalytics : public System, public virtual IAnalytics {
public:
    int starts = 0;
    int finishes = 0;
    Engine::Task<> Initialize(std::int64_t) override { return {}; }
    void ReportLogin() override {}
    void ReportTutorialStart() override { ++starts; }
    void ReportTutorialFinish() override { ++finishes; }
    void ReportGameCurrencyPurchase(const std::string&, double, ::Currency) override {}
};

// Adds nothing to the shop but a type of its own. Opening it must bring up the shop's tooltip,
// which shows that the tutorial recognizes classes derived from a screen's model too.
class SpecialOffersViewModel : public ShopViewModel {
public:
    using ShopViewModel::ShopViewModel;
};

// On the screen kit's context: the main screen needs the systems its panels read and a signed-in player.
class TutorialTest : public Tarsk::Testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Set before StartScreens(), so that these systems are there when the screens start. The
        // tutorial and ranking systems are the real ones; tooltips and analytics are the recorders
        // above.
        moreSystems = [this](Tarsk::Testing::TestContext& c) {
            c.Add<ITooltipSystem>(tooltips);
            c.Add<IAnalytics>(analytics);
            c.Add<ITutorialSystem>(tutorial);
            c.Add<IRankingSystem>(std::make_shared<RankingSystem>());
        };
        StartScreens();
    }

    // Dispatches the signal alone and opens no window, so the tutorial can be driven with bare
    // models, null included.
    void Open(std::shared_ptr<TarskWindowViewModel<>> model) {
        context->Signals().Get<WindowOpenedSignal>()->Dispatch(model);
    }

    std::shared_ptr<RecordingTooltips> tooltips = std::make_shared<RecordingTooltips>();
    std::shared_ptr<CountingAnalytics> analytics = std::make_shared<CountingAnalytics>();
    // The system under test. The fixture keeps its own pointer so that WasShown() can be asked
    // directly.
    std::shared_ptr<TutorialSystem> tutorial = std::make_shared<TutorialSystem>();
};

TEST_F(TutorialTest, EachScreensTooltipShowsOnceAndTheStartIsReportedOnce) {
    Open(std::make_shared<SpecialOffersViewModel>(context, std::nullopt));
    EXPECT_EQ(tooltips->shown, std::vector<std::string>{"tutorial_Shop_tooltip"});
    // The default of 0 stands for a tooltip not yet shown, so the 1 must have been stored when it
    // came up.
    EXPECT_EQ(Engine::Prefs::GetInt("TutorialTooltipShop", 0), 1);
    EXPECT_TRUE(tutorial->WasShown("TutorialTooltipShop"));
    EXPECT_EQ(analytics->starts, 1);

    // A different model class with a category set, but the same tutorial step as before: the
    // stored mark keeps the tooltip from coming up again, and the start is not reported a second
    // time.
    Open(std::make_shared<ShopViewModel>(context, Content::Model::Shop::ShopCategory::LURES));
    EXPECT_EQ(tooltips->shown.size(), 1u);
    EXPECT_EQ(analytics->starts, 1);

    // Neither a model without a tutorial step nor a null model may show anything or fail.
    Open(Model("not-a-tutorial-screen"));
    Open(nullptr);
    EXPECT_EQ(tooltips->shown.size(), 1u);
    EXPECT_EQ(analytics->finishes, 0);
}

// Opens seven different tutorial screens. After six the finish count must still be 0, and the
// seventh raises it to 1. Opening two of them again afterwards changes neither the counts nor the
// list of tooltips.
TEST_F(TutorialTest, TheFinishIsReportedOnceAfterTheSeventhScreen) {
    Open(std::make_shared<MainscreenViewModel>(context));
    Open(std::make_shared<ZombieAlbumViewModel>(context, std::nullopt));
    Open(std::make_shared<WeaponWindowViewModel>(context));
    Open(std::make_shared<PlayerProfileViewModel>(context, false));
    Open(std::make_shared<ShopViewModel>(context, std::nullopt));
    Open(std::make_shared<Code::Metagame::States::RankingScreen::RankingScreenViewModel>(context));
    EXPECT_EQ(analytics->finishes, 0);
    Open(std::make_shared<EventsHubViewModel>(context));
    EXPECT_EQ(tooltips->shown,
              (std::vector<std::string>{"tutorial_MainGame_tooltip", "tutorial_ZombieAlbum_tooltip",
                                        "tutorial_WeaponAlbum_tooltip", "tutorial_PlayerProfile_tooltip",
                                        "tutorial_Shop_tooltip", "tutorial_Ranking_tooltip",
                                        "tutorial_Events_tooltip"}));
    EXPECT_EQ(analytics->finishes, 1);
    // The end has a mark of its own in the preferences, next to those of the single tooltips.
    EXPECT_EQ(Engine::Prefs::GetInt("TutorialTooltipEnded", 0), 1);
    Open(std::make_shared<EventsHubViewModel>(context));
    Open(std::make_shared<MainscreenViewModel>(context));
    EXPECT_EQ(analytics->starts, 1);
    EXPECT_EQ(analytics->finishes, 1);
    EXPECT_EQ(tooltips->shown.size(), 7u);
}

// Works on the wrapper's static state, which outlives a test. It is therefore reset both before
// and after each one, so neither an earlier test nor this one leaks a started service into the
// next.
class AnalyticsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Resources::SetRoot(Engine::Testing::SourceDir() / "assets");
        Reset();
    }
    void TearDown() override {
        Reset();
        Engine::Resources::SetRoot({});
        EngineTest::TearDown();
    }
    // Clears the three pieces of shared state the tests touch: the started service, the queue of
    // events and the flag that asks for authorization.
    static void Reset() {
        ZEV::UserAcquisition::UserAcquisitionService::ResetForTests();
        ZEV::UserAcquisition::UserAcquisitionEvents::ClearQueueForTests();
        Tracking::SetAuthorizationRequiredForTests(false);
    }
    // Picks the calls that set the customer id out of the engine's call log. Their number shows
    // how often the wrapper was really started.
    static std::vector<Engine::SdkCall> CustomerIds() {
        std::vector<Engine::SdkCall> found;
        for (const auto& call : Engine::Attribution::calls())
            if (call.method == "SetCustomerUserId") found.push_back(call);
        return found;
    }

    std::shared_ptr<TarskAnalytics> analytics = std::make_shared<TarskAnalytics>();
};

TEST_F(AnalyticsTest, InitializeStartsTheWrapperOnceWithThePlayerId) {
    Engine::Task<> first = analytics->Initialize(42);
    // Matched letter for letter as it is logged, spelling included.
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "analyics INIT"));
    EXPECT_TRUE(first.IsCompletedSuccessfully()) << "no authorization to wait for";
    ASSERT_EQ(CustomerIds().size(), 1u);
    // The number 42 reaches the service as the text "42"; a JSON number here would not compare
    // equal.
    EXPECT_EQ(CustomerIds()[0].arguments, Engine::Json::array({"42"}));
    EXPECT_TRUE(ZEV::UserAcquisition::UserAcquisitionService::AppsFlyerStarted());

    // A second call completes as well but starts nothing: there is still one customer id, the 42
    // of the first call, and 43 is not sent.
    Engine::Task<> second = analytics->Initialize(43);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(CustomerIds().size(), 1u);

    analytics->ReportTutorialStart();
    analytics->ReportTutorialFinish();
    analytics->ReportLogin();
    // Takes the event names from the first argument of each SendEvent call, in sending order,
    // which must follow the order of the three reports above.
    std::vector<std::string> events;
    for (const auto& call : Engine::Attribution::calls())
        if (call.method == "SendEvent") events.push_back(call.arguments[0].get<std::string>());
    EXPECT_EQ(events,
              (std::vector<std::string>{"af_tutorial_started", "af_tutorial_completion", "af_login"}));
}

TEST_F(AnalyticsTest, WhereAuthorizationIsAskedInitializeWaitsForTheAnswer) {
    // Set before Initialize(), which otherwise finds nothing to wait for and completes at once, as
    // in the test above.
    Tracking::SetAuthorizationRequiredForTests(true);
    Engine::Task<> waiting = analytics->Initialize(7);
    // Passing frames alone must not end the wait; it takes the answer.
    for (int i = 0; i < 5; ++i)
        Engine::Application::Step(0.1f);
    EXPECT_FALSE(waiting.IsCompleted());
    EXPECT_FALSE(analytics->Initialized());
    // A refusal is an answer too: the wait ends, the analytics count as initialized and the
    // customer id is sent. The step after it gives the waiting task a frame to continue in.
    Tracking::AuthorizationReceived.Invoke(Tracking::Status::Denied);
    Engine::Application::Step(0.1f);
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_TRUE(analytics->Initialized());
    EXPECT_EQ(CustomerIds().size(), 1u);
}

} // namespace
