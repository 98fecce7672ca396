// The metagame conductor's ranking, booster, shop and event windows.
#include "game/rewards/BoosterWindow.h"
#include "game/ui/TooltipView.h"
#include "metagame/screens/events/EventRankingScreenView.h"
#include "metagame/screens/events/EventsHubView.h"
#include "metagame/screens/ranking/RankingScreenView.h"
#include "metagame/screens/shop/ShopItemPreviewView.h"
#include "metagame/screens/shop/ShopView.h"
#include "metagame/startup/MetagameConductors.h"

namespace Tarsk {

// Two names stray far from their classes: EventRankingScreenView is registered as "EventRanksView"
// and ShopItemPreviewView as "ShopOfferPackDetailView". Search for the string, not the class, when
// tracing one of these windows.
void MetagameTarskConductor::RegisterShopAndEventWindows() {
    Register<Code::Metagame::States::RankingScreen::RankingScreenView>("RankingScreenView");
    Register<Views::BoosterView>("BoosterView");
    Register<Views::ShopView>("ShopView");
    Register<Views::EventsHubView>("EventsHubView");
    Register<Code::Metagame::States::EventRanks::EventRankingScreenView>("EventRanksView");
    // Only the tooltip with an icon is registered here; the plain one is in
    // RegisterRewardAndWeaponWindows.
    Register<Views::TooltipAndIconView>("TooltipAndIconView");
    Register<Views::ShopItemPreviewView>("ShopOfferPackDetailView");
}

} // namespace Tarsk
