/*
 * Turns opened windows into tutorial tips and tips into progress. A window's view model is looked
 * up in the screen table, its id goes to ShowTutorialTip, and that always ends in
 * CheckTutorialProgress unless showing the tip throws. All progress lives in the stored
 * preferences, so the object itself keeps no count.
 */
#include "metagame/systems/TutorialSystem.h"

#include <functional>
#include <utility>

#include "engine/app/Prefs.h"
#include "engine/base/Exceptions.h"
#include "game/context/IContext.h"
#include "game/ui/WindowOpenedSignal.h"
#include "metagame/screens/events/EventsHubViewModel.h"
#include "metagame/screens/main/MainscreenViewModel.h"
#include "metagame/screens/profile/PlayerProfileViewModel.h"
#include "metagame/screens/ranking/RankingScreenViewModel.h"
#include "metagame/screens/shop/ShopViewModel.h"
#include "metagame/screens/weapons/WeaponWindowViewModel.h"
#include "metagame/screens/album/ZombieAlbumViewModel.h"

namespace Tarsk::Systems {

namespace {

// Followed by a tutorial id it forms the key of that tip: "Shop" gives "TutorialTooltipShop". The
// two keys below share the prefix, so "FirstTime" and "Ended" must not be used as ids.
constexpr const char* KEY_PREFIX = "TutorialTooltip";
constexpr const char* FIRST_TIME_KEY = "TutorialTooltipFirstTime";
constexpr const char* ENDED_KEY = "TutorialTooltipEnded";

using Screen = ViewModels::TarskWindowViewModel<>;

template <class T> bool Is(const Screen& viewModel) {
    return dynamic_cast<const T*>(&viewModel) != nullptr;
}

// Tested in this order.
const std::vector<std::pair<bool (*)(const Screen&), const char*>>& Screens() {
    // The first match wins, so a view model that derives from another one in the table has to
    // stand before it.
    static const std::vector<std::pair<bool (*)(const Screen&), const char*>> screens{
        {&Is<ViewModels::MainscreenViewModel>, "MainGame"},
        {&Is<ViewModels::ZombieAlbumViewModel>, "ZombieAlbum"},
        {&Is<ViewModels::WeaponWindowViewModel>, "WeaponAlbum"},
        {&Is<ViewModels::PlayerProfileViewModel>, "PlayerProfile"},
        {&Is<ViewModels::ShopViewModel>, "Shop"},
        {&Is<Code::Metagame::States::RankingScreen::RankingScreenViewModel>, "Ranking"},
        {&Is<ViewModels::EventsHubViewModel>, "Events"},
    };
    return screens;
}

} // namespace

// Each key must equal the prefix plus an id from the screen table. A screen without a key here
// does not count towards the end, and a key whose tip is never shown keeps the end from being
// reached.
TutorialSystem::TutorialSystem()
    : allPrefsKeys{"TutorialTooltipMainGame",      "TutorialTooltipZombieAlbum", "TutorialTooltipWeaponAlbum",
                   "TutorialTooltipPlayerProfile", "TutorialTooltipShop",        "TutorialTooltipRanking",
                   "TutorialTooltipEvents"} {}

void TutorialSystem::CreateImpl(const std::shared_ptr<IContext>& context) {
    System::CreateImpl(context);
    if (!context) return;
    tooltips = context->Get<ITooltipSystem>();
    analytics = context->Get<IAnalytics>();
    std::weak_ptr<TutorialSystem> weak = std::static_pointer_cast<TutorialSystem>(shared_from_this());
    context->Signals().Get<ViewModels::WindowOpenedSignal>()->AddListener(
        [weak](const std::shared_ptr<Screen>& viewModel) {
            if (auto self = weak.lock()) self->OnWindowOpened(viewModel);
        });
}

void TutorialSystem::OnWindowOpened(const std::shared_ptr<Screen>& viewModel) {
    if (!viewModel) return;
    for (const auto& [matches, tutorialId] : Screens()) {
        if (!matches(*viewModel)) continue;
        ShowTutorialTip(tutorialId);
        return;
    }
}

void TutorialSystem::ShowTutorialTip(const std::string& tutorialId) {
    std::string key = KEY_PREFIX;
    key += tutorialId;
    // Only the value 1 counts as shown. It is written after ShowTooltip, so a tip that throws is
    // tried again the next time.
    if (Engine::Prefs::GetInt(key, 0) != 1) {
        if (!tooltips)
            throw Engine::NullReferenceException(
                "TutorialSystem.ShowTutorialTip: there is no tooltip system");
        // For the id "Shop" this builds "tutorial_Shop_tooltip".
        std::string tooltip = "tutorial_";
        tooltip += tutorialId;
        tooltip += "_tooltip";
        tooltips->ShowTooltip(tooltip);
        Engine::Prefs::SetInt(key, 1);
    }
    // Runs for a tip shown earlier as well, so the progress is looked at on each call.
    CheckTutorialProgress();
}

void TutorialSystem::CheckTutorialProgress() {
    if (Engine::Prefs::GetInt(FIRST_TIME_KEY, 0) == 0) {
        Engine::Prefs::SetInt(FIRST_TIME_KEY, 1);
        if (analytics) analytics->ReportTutorialStart();
    }
    if (Engine::Prefs::GetInt(ENDED_KEY, 0) != 0) return;
    // One key still at 0 stops the check: with six of the seven tips shown it returns here, and
    // the seventh lets it go on to the end report.
    for (const auto& key : allPrefsKeys)
        if (Engine::Prefs::GetInt(key, 0) <= 0) return;
    Engine::Prefs::SetInt(ENDED_KEY, 1);
    if (analytics) analytics->ReportTutorialFinish();
}

// Expects the full preference key, such as "TutorialTooltipShop", not the bare tutorial id.
bool TutorialSystem::WasShown(const std::string& prefsKey) const {
    return Engine::Prefs::GetInt(prefsKey, 0) == 1;
}

} // namespace Tarsk::Systems
