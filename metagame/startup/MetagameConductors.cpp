#include "metagame/startup/MetagameConductors.h"

#include <utility>

#include "game/context/GameSettings.h"
#include "game/input/InputSwitchView.h"
#include "game/rewards/BoosterWindow.h"
#include "game/rewards/ClaimRewardsWindow.h"
#include "game/rewards/PriceNotAffordableView.h"
#include "game/ui/ErrorView.h"
#include "game/ui/ToastView.h"
#include "game/ui/TooltipView.h"
#include "metagame/screens/events/EventsHubView.h"
#include "metagame/screens/levelup/LevelUpView.h"
#include "metagame/screens/main/MainscreenView.h"
#include "metagame/screens/album/ZombieAlbumView.h"
#include "metagame/screens/album/AlbumTemplates.h"
#include "metagame/screens/events/EventRankingScreenView.h"
#include "metagame/screens/events/EventRankingTemplates.h"
#include "metagame/screens/events/EventTemplates.h"
#include "metagame/screens/events/EventsHubTemplates.h"
#include "metagame/screens/profile/PlayerProfileView.h"
#include "metagame/screens/ranking/RankingScreenView.h"
#include "metagame/screens/shop/ShopItemPreviewView.h"
#include "metagame/screens/shop/ShopView.h"
#include "metagame/screens/weapons/WeaponTraitRerollView.h"
#include "metagame/screens/weapons/WeaponTraitSelectTargetView.h"
#include "metagame/screens/weapons/WeaponWindowView.h"
#include "metagame/screens/levelup/LevelUpTemplates.h"
#include "metagame/screens/loading/ConnectionIssuesView.h"
#include "metagame/screens/loading/LoadingTemplates.h"
#include "metagame/screens/loading/LoadingView.h"
#include "metagame/screens/main/MainscreenTemplates.h"
#include "metagame/screens/profile/ProfileTemplates.h"
#include "metagame/screens/ranking/RankingTemplates.h"
#include "metagame/screens/server/ChooseServerView.h"
#include "metagame/screens/settings/SettingsView.h"
#include "metagame/screens/shop/ShopTemplates.h"
#include "metagame/screens/weapons/WeaponTemplates.h"
#include "minigame/flow/MinigameSummaryContent.h"
#include "minigame/flow/MinigameWindowContent.h"

namespace Tarsk {

MetagameTarskConductor::MetagameTarskConductor(std::shared_ptr<IContext> context, Engine::Ref<Engine::Transform> parent)
    : RecordingTarskConductor(std::move(context), std::move(parent)) {}

bool MetagameTarskConductor::IsDevelopmentBuild() const {
    auto context = Context.lock();
    auto settings = context ? context->Get<Project::Settings::GameSettings>() : nullptr;
    return settings && settings->isDev;
}

void MetagameTarskConductor::RegisterWindows() {
    BaseTarskConductor::RegisterWindows();
    // The hunt window's authored content under the address the base registered.
    Project::Code::States::RegisterMinigameWindowTemplate();
    // The windows built in code, each under the address its window is registered at below.
    Project::Code::States::RegisterMinigameSummaryTemplate();
    Views::RegisterMainscreenTemplate();
    Views::RegisterLevelUpTemplate();
    Views::RegisterLoadingTemplate();
    Views::SettingsView::RegisterTemplate();
    Views::RegisterZombieAlbumTemplate();
    Views::RegisterEventTasksTemplate();
    Views::RegisterEventTiersTemplate();
    Views::RegisterEventShortLeaderboardTemplate();
    Views::RegisterEventLeaderboardRewardTemplate();
    Views::RegisterEventsHubTemplate();
    Views::RegisterWeaponTemplates();
    Views::RegisterShopTemplates();
    Code::Metagame::States::RankingScreen::RegisterRankingScreenTemplate();
    Code::Metagame::States::EventRanks::RegisterEventRankingScreenTemplate();
    Views::RegisterPlayerProfileTemplate();
    // The server chooser is a development surface: a release build cannot reach it.
    if (IsDevelopmentBuild()) {
        Views::ChooseServerView::RegisterTemplate();
        Register<Views::ChooseServerView>("ChooseServerView");
    }
    Register<Views::LoadingView>("LoadingView");
    Register<Views::InputSwitchView>("InputSwitch");
    Register<Views::MainscreenView>("MainscreenView");
    Register<Views::ZombieAlbumView>("ZombieAlbumView");
    Register<Views::LevelUpView>("LevelUpView");
    Register<Views::ClaimRewardsView>("ClaimRewardsView");
    Register<Views::WeaponWindowView>("WeaponView");
    Register<Views::WeaponTraitRerollView>("WeaponTraitRerollView");
    Register<Views::WeaponTraitSelectTargetView>("WeaponTraitSelectTarget");
    Register<PriceNotAffordableView>("PriceNotAffordable");
    Register<Views::PlayerProfileView>("PlayerProfileView");
    Register<Views::SettingsView>("SettingsView");
    Register<Views::TooltipView>("BasicTooltipView");
    Register<Code::Metagame::States::RankingScreen::RankingScreenView>("RankingScreenView");
    Register<Views::BoosterView>("BoosterView");
    Register<Views::ShopView>("ShopView");
    Register<Views::EventsHubView>("EventsHubView");
    Register<Code::Metagame::States::EventRanks::EventRankingScreenView>("EventRanksView");
    Register<Views::TooltipAndIconView>("TooltipAndIconView");
    Register<Views::ShopItemPreviewView>("ShopOfferPackDetailView");
}

CriticalTarskConductor::CriticalTarskConductor(std::shared_ptr<IContext> context, Engine::Ref<Engine::Transform> parent)
    : RecordingTarskConductor(std::move(context), std::move(parent)) {
    Views::RegisterConnectionIssuesTemplate();
    Register<Views::ToastView>("ToastView");
    Register<Views::ConnectionIssuesView>("InternetConnectionIssuesView");
    Register<Views::ErrorView>("DefaultPopupView");
}

void CriticalTarskConductor::RegisterWindows() { ZEV::LibraryConnector::AddressableConductor::RegisterWindows(); }

} // namespace Tarsk
