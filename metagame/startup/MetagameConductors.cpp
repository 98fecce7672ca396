/*
 * Fills the metagame's two window conductors with the windows they can open. The metagame
 * conductor does so when its RegisterWindows runs: the base's windows first, then the templates
 * with the windows' content, then the registrations that tie view classes to addresses. The
 * critical conductor registers its own views in its constructor instead.
 */
#include "metagame/startup/MetagameConductors.h"

#include <utility>

#include "game/context/GameSettings.h"
#include "game/ui/ErrorView.h"
#include "game/ui/ToastView.h"
#include "metagame/screens/album/AlbumTemplates.h"
#include "metagame/screens/events/EventRankingTemplates.h"
#include "metagame/screens/events/EventTemplates.h"
#include "metagame/screens/events/EventsHubTemplates.h"
#include "metagame/screens/levelup/LevelUpTemplates.h"
#include "metagame/screens/loading/ConnectionIssuesView.h"
#include "metagame/screens/loading/LoadingTemplates.h"
#include "metagame/screens/main/MainscreenTemplates.h"
#include "metagame/screens/profile/ProfileTemplates.h"
#include "metagame/screens/ranking/RankingTemplates.h"
#include "metagame/screens/settings/SettingsView.h"
#include "metagame/screens/shop/ShopTemplates.h"
#include "metagame/screens/weapons/WeaponTemplates.h"
#include "minigame/flow/MinigameSummaryContent.h"
#include "minigame/flow/MinigameWindowContent.h"

namespace Tarsk {

MetagameTarskConductor::MetagameTarskConductor(std::shared_ptr<IContext> context, Engine::Ref<Engine::Transform> parent)
    : RecordingTarskConductor(std::move(context), std::move(parent)) {}

// The context is held weakly and may be gone; that, missing settings and a cleared isDev all give
// false.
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
    // The order of these three calls decides the order Registrations reports, as Register appends
    // to one list; the template calls above add nothing to it.
    RegisterStartWindows();
    RegisterRewardAndWeaponWindows();
    RegisterShopAndEventWindows();
}

CriticalTarskConductor::CriticalTarskConductor(std::shared_ptr<IContext> context, Engine::Ref<Engine::Transform> parent)
    : RecordingTarskConductor(std::move(context), std::move(parent)) {
    Views::RegisterConnectionIssuesTemplate();
    // Register appends the template extension and records the pair, so ToastView ends up at
    // "ToastView" plus that extension. The address need not match the class name: ErrorView goes
    // under DefaultPopupView.
    Register<Views::ToastView>("ToastView");
    Register<Views::ConnectionIssuesView>("InternetConnectionIssuesView");
    Register<Views::ErrorView>("DefaultPopupView");
}

// The qualified call goes past BaseTarskConductor, whose version would register the hunt's windows
// here too.
void CriticalTarskConductor::RegisterWindows() { ZEV::LibraryConnector::AddressableConductor::RegisterWindows(); }

} // namespace Tarsk
