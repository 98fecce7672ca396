/*
 * Builds the main screen window in code: child objects are made under the window and their
 * references stored in the fields of the views. BuildMainscreenTemplate creates the window and its
 * panel holders, and the Fill functions set the fields of the three larger panels. The state names
 * given to the switches must equal the strings the view models set. RegisterMainscreenTemplate
 * ties the builder to the window's address, so it has to run before the window is asked for there.
 */
#include "metagame/screens/main/MainscreenTemplates.h"

#include "game/ui/ImageProgressBar.h"
#include "game/ui/SmallZombieIconView.h"
#include "metagame/screens/main/MainscreenView.h"
#include "metagame/screens/ScreenTemplateParts.h"

namespace Tarsk::Views {

namespace {

using namespace Templates;

// The same spelling as SwitchOn and SwitchOff of the events hub's view model; case matters, as the
// weapon visibility switch uses "on" and "off".
const std::vector<std::string> OnOffTitle = {"On", "Off"};

void FillLurePanel(MainscreenLureView& view) {
    const auto root = view.transform();
    view.nameText = Text("Name", root);
    view.rarityText = Text("Rarity", root);
    view.levelText = Text("Level", root);
    view.notificationText = Text("Notification", root);
    view.button = GameButton("Button", root);
    // The icon view sits on a child of its own and its picture one level below, so the picture's
    // parent is the icon's transform and not the panel's root.
    auto icon = Child("PreyIcon", root)->AddComponent<SmallZombieIconView>();
    icon->icon = Picture("Icon", icon->transform());
    view.preyIcon = icon;
    view.notificationStateSwitch = Switch("NotificationState", OnOffTitle, root);
    view.upgradeStateSwitch = Switch("UpgradeState", OnOffTitle, root);
    view.progressFill = Picture("Progress", root);
}

void FillWeaponPanel(MainscreenWeaponView& view) {
    const auto root = view.transform();
    view.button = GameButton("Button", root);
    view.weaponIcon = Picture("Icon", root);
    view.progressFill = Picture("Progress", root);
    view.nameText = Text("Name", root);
    view.locationText = Text("Location", root);
    view.traitsUnlockedText = Text("TraitsUnlocked", root);
    view.notificationText = Text("Notification", root);
    view.notificationStateSwitch = Switch("NotificationState", OnOffTitle, root);
    view.upgradeStateSwitch = Switch("UpgradeState", OnOffTitle, root);
}

// Child names such as "Button" and "Icon" recur in the other panels; they do not clash because
// each panel has its own root.
void FillEventsWidget(MainScreenEventsHubView& view) {
    const auto root = view.transform();
    view.button = ButtonHolder("Button", root);
    view.ctaCounterText = Text("CtaCounter", root);
    view.eventPositionText = Text("Position", root);
    view.mainEventIcon = Picture("Icon", root);
    // The bar component and the image it drives share one object, and the bar needs its image
    // field set by hand.
    auto bar = Child("Progress", root);
    auto progress = bar->AddComponent<ZEV::MVVM::ImageProgressBar>();
    progress->image = bar->AddComponent<Engine::Image>();
    view.mainEventProgressBar = progress;
    view.mainEventProgressText = Text("ProgressText", root);
    view.mainEventTimeText = Text("TimeLeft", root);
    view.mainEventLabel = Text("Label", root);
    view.notificationText = Text("Notification", root);
    view.availableInText = Text("AvailableIn", root);
    // These three lists repeat the constants of MainScreenEventsHubViewModel, "none" in lower case
    // for the main state and "None" for the lock.
    view.progressStateSwitch = Switch("ProgressState", {"true", "false"}, root);
    view.notificationStateSwitch = Switch("NotificationState", OnOffTitle, root);
    view.mainStateSwitch = Switch("MainState", {"none", "single", "few"}, root);
    view.lockedStateSwitch = Switch("LockedState", {"Locked", "Open", "Ended", "None"}, root);
}

} // namespace

std::string MainscreenAddress() { return Address("MainscreenView"); }

Engine::Ref<Engine::SceneObject> BuildMainscreenTemplate() {
    auto window = Engine::SceneObject::CreateUI("MainscreenView");
    // The window stays inactive until its fields are set, so it does not become active with
    // references still empty.
    window->SetActive(false);
    auto view = window->AddComponent<MainscreenView>();
    const auto root = window->transform();

    // Held is given the window's holder field and yields the view inside the holder, whose own
    // fields are then filled.
    auto hunt = Held<MainscreenHuntViewWrapper, MainscreenHuntView>("HuntPanel", root, view->huntViewWrapper);
    hunt->button = GameButton("Button", hunt->transform());
    hunt->buttonText = Text("Text", hunt->transform());
    FillLurePanel(*Held<MainscreenLureViewWrapper, MainscreenLureView>("LurePanel", root, view->lurePanelWrapper));
    // The buff bar shows as many buffs as it has elements placed; this one has none.
    Held<MainscreenBuffViewWrapper, MainscreenBuffView>("BuffPanel", root, view->buffPanelWrapper);
    // The weapon panel is placed under this switch and not under the root, which puts it beneath
    // the object that controls its visibility.
    auto weaponSwitch = Switch("WeaponsVisible", {"on", "off"}, root);
    view->weaponsVisibleSwitch = weaponSwitch;
    FillWeaponPanel(*Held<MainscreenWeaponViewWrapper, MainscreenWeaponView>("WeaponPanel", weaponSwitch->transform(),
                                                                             view->weaponViewWrapper));
    FillEventsWidget(
        *Held<MainscreenEventsHubViewWrapper, MainScreenEventsHubView>("EventsWidget", root, view->eventsHubViewWrapper));
    auto rank = Held<Code::States::Mainscreen::MainscreenRankViewWrapper, Code::States::Mainscreen::MainscreenRankView>(
        "RankPanel", root, view->rankViewWrapper);
    rank->button = GameButton("Button", rank->transform());
    auto shop = Held<MainscreenShopViewWrapper, MainscreenShopView>("ShopPanel", root, view->shopViewWrapper);
    shop->button = GameButton("Button", shop->transform());
    window->SetActive(true);
    return window;
}

// Passes a builder and not a finished window, so each call of the builder makes a new window.
void RegisterMainscreenTemplate() {
    Engine::Assets::RegisterTemplate(MainscreenAddress(), [] { return BuildMainscreenTemplate(); });
}

} // namespace Tarsk::Views
