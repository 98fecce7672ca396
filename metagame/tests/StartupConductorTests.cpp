// The metagame's two window conductors: what each registers, in order, and on which layer the hunt's
// windows open. The rows name the windows' classes, so this source needs none of their headers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/tasks/Task.h"
#include "metagame/startup/MetagameConductors.h"
#include "metagame/tests/support/StartupFixture.h"
#include "minigame/flow/MinigameWindow.h"
#include "minigame/flow/MinigameWindowContent.h"

using namespace Tarsk;
using namespace Tarsk::Testing;

namespace {

// One registration as a test row. The defaulted comparison lets whole lists be compared, so a
// wrong order or a missing or extra window fails the test.
struct Golden {
    std::string view;
    std::string address;
    bool operator==(const Golden&) const = default;
};
// The class's simple name and the address's base name.
Golden Row(const std::string& view, const std::string& base) { return {view, WithExtension(base)}; }

// Keeps the order in which the conductor recorded its registrations, as the tests depend on it.
std::vector<Golden> Read(const RecordingTarskConductor& conductor) {
    std::vector<Golden> rows;
    for (const auto& r : conductor.Registrations())
        rows.push_back({r.view.Name(), r.address});
    return rows;
}

TEST_F(StartupTest, TheConductorsRegisterTheirWindowsInOrder) {
    auto made = Make();
    auto main = std::make_shared<MetagameTarskConductor>(made, canvas->transform());
    // Checked before Initialize, so that the registration found at the end of this part can only
    // be due to what follows.
    EXPECT_FALSE(Engine::Assets::IsRegistered(Project::Code::States::MinigameWindowAddress()));
    main->Initialize();
    EXPECT_EQ(Read(*main),
              (std::vector<Golden>{
                  Row("LoadingView", "LoadingView"),
                  Row("InputSwitchView", "InputSwitch"), Row("MainscreenView", "MainscreenView"),
                  Row("ZombieAlbumView", "ZombieAlbumView"), Row("LevelUpView", "LevelUpView"),
                  Row("ClaimRewardsView", "ClaimRewardsView"), Row("WeaponWindowView", "WeaponView"),
                  Row("WeaponTraitRerollView", "WeaponTraitRerollView"),
                  Row("WeaponTraitSelectTargetView", "WeaponTraitSelectTarget"),
                  Row("PriceNotAffordableView", "PriceNotAffordable"), Row("PlayerProfileView", "PlayerProfileView"),
                  Row("SettingsView", "SettingsView"), Row("TooltipView", "BasicTooltipView"),
                  Row("RankingScreenView", "RankingScreenView"), Row("BoosterView", "BoosterView"),
                  Row("ShopView", "ShopView"), Row("EventsHubView", "EventsHubView"),
                  Row("EventRankingScreenView", "EventRanksView"), Row("TooltipAndIconView", "TooltipAndIconView"),
                  Row("ShopItemPreviewView", "ShopOfferPackDetailView")}));
    // The hunt's windows come from the base first; the hunt window's template is now there.
    EXPECT_TRUE(Engine::Assets::IsRegistered(Project::Code::States::MinigameWindowAddress()));

    auto critical = std::make_shared<CriticalTarskConductor>(made, canvas->transform());
    const std::vector<Golden> criticalRows{Row("ToastView", "ToastView"),
                                           Row("ConnectionIssuesView", "InternetConnectionIssuesView"),
                                           Row("ErrorView", "DefaultPopupView")};
    // This conductor registers its windows while being constructed, and the second reading after
    // Initialize makes sure they are not registered twice.
    EXPECT_EQ(Read(*critical), criticalRows) << "at construction";
    critical->Initialize();
    EXPECT_EQ(Read(*critical), criticalRows);
}

// The server chooser is a development surface: a release build's conductor does not register it.
TEST_F(StartupTest, OnlyADevelopmentBuildRegistersTheServerChooser) {
    for (bool isDev : {false, true}) {
        // Set before the context and the conductor are made, so each pass is built entirely with
        // its own value.
        settings->isDev = isDev;
        auto made = Make();
        made->Create(nullptr);
        auto main = std::make_shared<MetagameTarskConductor>(made, canvas->transform());
        main->Initialize();
        const std::vector<Golden> rows = Read(*main);
        // Stops the test on an empty list, since calling front() on an empty vector is undefined.
        ASSERT_FALSE(rows.empty());
        // In a development build the chooser comes ahead of everything else and the other rows
        // follow, so the count goes from 20 to 21.
        EXPECT_EQ(rows.front(), isDev ? Row("ChooseServerView", "ChooseServerView")
                                      : Row("LoadingView", "LoadingView"))
            << isDev;
        EXPECT_EQ(rows.size(), isDev ? 21u : 20u);
        // The context is stopped and given a frame before it is released, so the second pass
        // starts from a new one and not from remains of the first.
        Engine::Task<> stopping = made->Stop();
        Frames(1);
        metagame.reset();
    }
}

TEST_F(StartupTest, TheHuntWindowsOpenOnTheDefaultLayerOnly) {
    auto made = Make();
    auto main = std::make_shared<MetagameTarskConductor>(made, canvas->transform());
    auto critical = std::make_shared<CriticalTarskConductor>(made, canvas->transform());
    // Both conductors are initialised, so the failure on the critical layer below cannot be blamed
    // on a skipped set-up.
    main->Initialize();
    critical->Initialize();
    const auto window = Engine::Type::Of<Project::Code::States::MinigameWindow>();
    Engine::Task<ZEV::WindowManager::WindowRef> onDefault = main->Create(window);
    // Asking for a window this conductor does not know gives a failed task; the call itself does
    // not throw.
    Engine::Task<ZEV::WindowManager::WindowRef> onCritical = critical->Create(window);
    Frames(1);
    EXPECT_TRUE(onDefault.IsCompletedSuccessfully());
    EXPECT_TRUE(onCritical.IsFaulted());
}

} // namespace
