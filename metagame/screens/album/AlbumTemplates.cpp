/*
 * Builds the album window as a tree of scene objects in code. Each part is made under its parent
 * and stored at once in the view field that the bindings later read, so a part that is not stored
 * stays unbound. Details, the location cards and the lure cards have their own builders, which
 * BuildZombieAlbumTemplate joins into one window. Registration hands the assets a function that
 * runs this build.
 */
#include "metagame/screens/album/AlbumTemplates.h"

#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "metagame/screens/ScreenTemplateParts.h"
#include "metagame/screens/album/ZombieAlbumView.h"
#include "metagame/screens/album/AlbumCarouselView.h"
#include "metagame/screens/lures/LocationCardView.h"
#include "metagame/screens/lures/LureCardView.h"
#include "metagame/screens/lures/LureDetailsView.h"

namespace Tarsk::Views {

using namespace Templates;

namespace {

// The state names shared by the plain two-way switches; they must equal the strings the view
// models publish.
const std::vector<std::string> onOff{"on", "off"};

// Builds one stat row. The child names repeat in each row without clashing, since every row has
// its own object as parent.
Engine::Ref<LureDetailsSingleStatView> Stat(const char* name, const Engine::Ref<Engine::Transform>& parent) {
    auto stat = Child(name, parent)->AddComponent<LureDetailsSingleStatView>();
    const auto root = stat->transform();
    stat->nameText = Text("Name", root);
    stat->amountText = Text("Amount", root);
    stat->nextAmountText = Text("NextAmount", root);
    stat->unitText = Text("Unit", root);
    stat->upgradeStateSwitch = Switch("UpgradeState", {"ReadyTo", "Normal"}, root);
    return stat;
}

Engine::Ref<LureDetailsView> Details(const Engine::Ref<Engine::Transform>& parent) {
    auto details = Child("Details", parent)->AddComponent<LureDetailsView>();
    const auto root = details->transform();
    details->nameText = Text("Name", root);
    details->descriptionText = Text("Description", root);
    details->levelText = Text("Level", root);
    details->bestScore = Text("BestScore", root);
    details->typeIcon = Picture("TypeIcon", root);
    details->threat = Stat("Threat", root);
    details->spawn = Stat("Spawn", root);
    details->hp = Stat("Hp", root);
    // Held stores the wrapper in the field passed last and returns the view inside it, which is
    // why the button is set on the result and not on the wrapper.
    auto bestKill = Held<BestKillViewWrapper, BestKillView>("BestKill", root, details->bestKillViewWrapper);
    bestKill->button = PlainButton("Button", bestKill->transform());
    return details;
}

} // namespace

// The one source of the window's address, so that registration and lookup use the same string.
std::string ZombieAlbumAddress() { return Address("ZombieAlbumView"); }

Engine::Ref<LocationCardView> BuildLocationCardTemplate(const Engine::Ref<Engine::Transform>& parent) {
    auto object = Child("LocationCard", parent);
    // Switched off before the component is added, so the card's fields are filled while it is
    // inactive. It is never switched on here: the card serves as a pattern to copy.
    object->SetActive(false);
    auto card = object->AddComponent<LocationCardView>();
    const auto root = object->transform();
    card->button = GameButton("Button", root);
    card->icon = Picture("Icon", root);
    card->nameText = Text("Name", root);
    card->amount = Text("Amount", root);
    card->level = Text("Level", root);
    card->notificationAmount = Text("NotificationAmount", root);
    card->progressBar = Picture("Progress", root);
    card->selectedStateSwitch = Switch("Selected", onOff, root);
    card->lockedStateSwitch = Switch("Locked", {"lock", "unlock"}, root);
    // AlbumLocationCardViewModel publishes "on" or "off" for this switch; a renamed state here
    // would no longer match it.
    card->notificationStateSwitch = Switch("Notification", onOff, root);
    card->maxProgress = Switch("MaxProgress", onOff, root);
    return card;
}

Engine::Ref<LureCardView> BuildLureCardTemplate(const Engine::Ref<Engine::Transform>& parent) {
    auto object = Child("LureCard", parent);
    object->SetActive(false);
    auto card = object->AddComponent<LureCardView>();
    const auto root = object->transform();
    card->colorStateSwitch = Switch("Color", {"common", "rare", "epic", "mythical", "legendary"}, root);
    card->nameText = Text("Name", root);
    card->rarityText = Text("Rarity", root);
    card->levelText = Text("Level", root);
    card->upgradeXpRewardText = Text("XpReward", root);
    card->upgradeButton = GameButton("Upgrade", root);
    card->selectButton = GameButton("Select", root);
    card->portraitImage = Picture("Portrait", root);
    card->typeImage = Picture("Type", root);
    card->newStatSwitch = Switch("New", onOff, root);
    card->equippedStatSwitch = Switch("Equipped", onOff, root);
    // The card's switch has an "Upgrade" state besides the five that the window's own upgrade
    // switch knows.
    card->upgradableStateSwitch =
        Switch("UpgradeState", {"Blocked", "Normal", "NoMoney", "MaxLevel", "Upgrade", "ReadyToUpgrade"}, root);
    return card;
}

Engine::Ref<Engine::SceneObject> BuildZombieAlbumTemplate() {
    auto window = Engine::SceneObject::CreateUI("ZombieAlbumView");
    // The window stays inactive until all its parts are stored, so it is not active with half of
    // its fields empty. It is switched on as the last step.
    window->SetActive(false);
    auto view = window->AddComponent<ZombieAlbumView>();
    const auto root = window->transform();
    view->preyDetails = Details(root);
    view->equipButton = GameButton("Equip", root);
    view->iconBig = Picture("IconBig", root);
    // These five names are the ones ZombieAlbumViewModel::GetState returns, so the two lists must
    // change together.
    view->selectedUpgradableStateSwitch =
        Switch("UpgradeState", {"Blocked", "Normal", "NoMoney", "MaxLevel", "ReadyToUpgrade"}, root);

    auto locations = Held<LocationSelectViewWrapper, LocationSelectView>("Locations", root, view->locations);
    locations->layout = LaidOut<Engine::HorizontalLayoutGroup>("Cards", locations->transform());
    // The location list keeps its template as a scene object, while the carousel below keeps the
    // card component itself; hence the extra call here.
    locations->cardTemplate = BuildLocationCardTemplate(locations->transform())->sceneObject();

    auto carousel = Child("Carousel", root)->AddComponent<AlbumCarouselView>();
    auto cards = Child("Cards", carousel->transform());
    // The template is a child of "Cards", not of the carousel's own object.
    carousel->cardTemplate = BuildLureCardTemplate(cards->transform());
    view->carousel = carousel;

    // Only the window is switched on; both card templates below it keep their own inactive flag.
    window->SetActive(true);
    return window;
}

void RegisterZombieAlbumTemplate() {
    // The lambda builds a new tree each time it is called; registering builds nothing by itself.
    Engine::Assets::RegisterTemplate(ZombieAlbumAddress(), [] { return BuildZombieAlbumTemplate(); });
}

} // namespace Tarsk::Views

