/*
 * Builds the object trees of three weapon windows in code and registers a builder for each under
 * its address. Each builder creates an inactive root, adds the view, creates the child widgets and
 * assigns them to the view's fields, then activates the root and returns it. The local helpers do
 * the same for the parts that get repeated, a location card, a trait row and a prey token, and
 * leave those parts inactive as templates. State names given to the switches are plain strings
 * that must match what the view models send.
 */
#include "metagame/screens/weapons/WeaponTemplates.h"

#include "engine/ui/ScrollRect.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "game/rewards/PriceViews.h"
#include "game/ui/ScrollSnap.h"
#include "game/ui/Tooltip.h"
#include "metagame/screens/ScreenTemplateParts.h"
#include "metagame/screens/weapons/WeaponLocationCardView.h"
#include "metagame/screens/weapons/WeaponStatsView.h"
#include "metagame/screens/weapons/WeaponTraitPreyTokenView.h"
#include "metagame/screens/weapons/WeaponTraitRerollChancesView.h"
#include "metagame/screens/weapons/WeaponTraitRerollView.h"
#include "metagame/screens/weapons/WeaponTraitSelectTargetView.h"
#include "metagame/screens/weapons/WeaponTraitView.h"
#include "metagame/screens/weapons/WeaponWindowView.h"
#include "ui/layouts/UnityLayoutWrapper.h"

namespace Tarsk::Views {

using namespace Templates;

namespace {

// These match the strings the view models return, for example from GetNotificationState and
// GetAvailableState; renaming one here would leave a switch without the state asked for.
const std::vector<std::string> onOff{"on", "off"};
// Shared by the trait row and both level switches of the reroll window, so the three accept the
// same state names.
const std::vector<std::string> levels{"normal", "bronze", "silver", "gold"};

Engine::Ref<ComplexPriceView> Price(const char* name, const Engine::Ref<Engine::Transform>& parent) {
    return Child(name, parent)->AddComponent<ComplexPriceView>();
}

// Returns the card view with its fields filled. The caller takes its scene object as the strip's
// card template.
Engine::Ref<WeaponLocationCardView> LocationCard(const Engine::Ref<Engine::Transform>& parent) {
    auto object = Child("LocationCard", parent);
    // Made inactive before the view is added, and left so: the object is a pattern to make cards
    // from, not a card to be shown itself.
    object->SetActive(false);
    auto card = object->AddComponent<WeaponLocationCardView>();
    const auto root = object->transform();
    card->button = GameButton("Button", root);
    card->icon = Picture("Icon", root);
    card->nameText = Text("Name", root);
    card->amount = Text("Amount", root);
    card->level = Text("Level", root);
    card->tokenIcon = Picture("TokenIcon", root);
    card->weaponTokens = Text("WeaponTokens", root);
    card->progressBar = Picture("Progress", root);
    card->selectedStateSwitch = Switch("Selected", onOff, root);
    card->lockedStateSwitch = Switch("Locked", {"lock", "unlock"}, root);
    card->notificationStateSwitch = Switch("Notification", onOff, root);
    return card;
}

// Builds the panel with one token template under "Tokens". The panel itself stays active in its
// row while the template is switched off, so the pattern does not appear as a token.
Engine::Ref<WeaponTraitPreyTokenView> PreyTokens(const Engine::Ref<Engine::Transform>& parent) {
    auto panel = Child("PreyTokens", parent)->AddComponent<WeaponTraitPreyTokenView>();
    auto tokens = Child("Tokens", panel->transform());
    auto object = Child("Token", tokens->transform());
    object->SetActive(false);
    auto token = object->AddComponent<WeaponTraitPreyTokenIconView>();
    token->icon = Picture("Icon", object->transform());
    token->value = Text("Value", object->transform());
    token->availableStateSwitch = Switch("Available", onOff, object->transform());
    panel->tokenTemplate = token;
    return panel;
}

// Builds the pattern for one trait row, including its own prey-token panel and two tooltips. Like
// the location card it is returned inactive.
Engine::Ref<WeaponTraitView> TraitRow(const Engine::Ref<Engine::Transform>& parent) {
    auto object = Child("Trait", parent);
    object->SetActive(false);
    auto row = object->AddComponent<WeaponTraitView>();
    const auto root = object->transform();
    // These four names are the layouts a row can take, so they must stay in step with the states
    // the row's view model reports.
    row->state = Switch("State", {"collapsed", "onlyTokens", "bothRequirements", "onlyRequirements"}, root);
    row->lockState = Switch("LockState", {"lock", "unlock"}, root);
    row->button = GameButton("Button", root);
    row->nameText = Text("Name", root);
    row->unlockPrice = Price("UnlockPrice", root);
    row->value = Text("Value", root);
    row->unlockButton = GameButton("Unlock", root);
    row->rerollButton = GameButton("Reroll", root);
    row->canReroll = Switch("CanReroll", onOff, root);
    row->canUnlock = Switch("CanUnlock", onOff, root);
    row->selected = Switch("Selected", onOff, root);
    row->level = Switch("Level", levels, root);
    row->icon = Picture("Icon", root);
    row->weaponTraitPreys = PreyTokens(root);
    row->tooltip = Child("Tooltip", root)->AddComponent<Tooltip>();
    row->unlockTooltip = Child("UnlockTooltip", root)->AddComponent<Tooltip>();
    return row;
}

} // namespace

// Each address is made from the same name its builder gives to the window's root object; keep the
// two alike when renaming.
std::string WeaponWindowAddress() { return Address("WeaponView"); }
std::string WeaponTraitRerollAddress() { return Address("WeaponTraitRerollView"); }
std::string WeaponTraitSelectTargetAddress() { return Address("WeaponTraitSelectTarget"); }

// Assembles the window from the location strip, the stats block and a single trait row template.
// The strip and stats views sit in holders, while the row template is assigned to the window view
// directly.
Engine::Ref<Engine::SceneObject> BuildWeaponWindowTemplate() {
    auto window = Engine::SceneObject::CreateUI("WeaponView");
    // The root stays inactive until every field is assigned, so that nothing started by activation
    // meets a half-filled view.
    window->SetActive(false);
    auto view = window->AddComponent<WeaponWindowView>();
    const auto root = window->transform();

    // Held returns the inner view, not the holder, which is why the strip's own fields can be
    // filled below.
    auto strip = Held<WeaponLocationSelectViewWrapper, WeaponLocationSelectView>("Locations", root, view->locations);
    auto cards = Child("Cards", strip->transform());
    cards->AddComponent<Engine::HorizontalLayoutGroup>();
    cards->AddComponent<ZEV::Layouts::UnityLayoutWrapper>();
    strip->layout = cards;
    // The template hangs beside "Cards", not inside it, so the horizontal layout does not have to
    // deal with the pattern object.
    strip->cardTemplate = LocationCard(strip->transform())->sceneObject();

    auto stats = Held<WeaponStatsViewWrapper, WeaponStatsView>("Stats", root, view->stats);
    const auto statsRoot = stats->transform();
    stats->nameText = Text("Name", statsRoot);
    stats->description = Text("Description", statsRoot);
    stats->damageText = Text("Damage", statsRoot);
    stats->recoil = Text("Recoil", statsRoot);
    stats->rateOfFire = Text("RateOfFire", statsRoot);

    // The row template is a child of "Traits", which gives the rows a parent of their own apart
    // from the strip and the stats.
    view->traitTemplate = TraitRow(Child("Traits", root)->transform());
    // Activating the root does not switch on the card, row and token templates, which were made
    // inactive on their own.
    window->SetActive(true);
    return window;
}

// Assembles the reroll window: button, price, level and arrow switches, texts, the scrolling value
// strip and the table of chances. The view gets the real value label and the fake ones in separate
// fields, so it can fill them independently.
Engine::Ref<Engine::SceneObject> BuildWeaponTraitRerollTemplate() {
    auto window = Engine::SceneObject::CreateUI("WeaponTraitRerollView");
    window->SetActive(false);
    auto view = window->AddComponent<WeaponTraitRerollView>();
    const auto root = window->transform();
    view->rerollButton = GameButton("Reroll", root);
    view->iconLevel = Switch("IconLevel", levels, root);
    view->textLevel = Switch("TextLevel", levels, root);
    // The names come from the view's own constants, so the template and the code that switches the
    // animation cannot drift apart.
    view->animationState = Switch("AnimationState", {WeaponTraitRerollView::AnimationStateIdle,
                                                     WeaponTraitRerollView::AnimationStateActive}, root);
    view->arrowSwitch = Switch("Arrows", {"default", "isHigher", "isLower"}, root);
    view->price = Price("Price", root);
    view->icon = Picture("Icon", root);
    view->nameText = Text("Name", root);
    view->description = Text("Description", root);

    // The strip: two fake entries, the real value at entry 2, then three more fake entries.
    auto strip = Child("Strip", root);
    // The strip is 300 wide and an entry 100, so three of the six entries fit at once and the rest
    // are reached by scrolling.
    strip->rectTransform()->SetSizeDelta({300, 100});
    strip->AddComponent<Engine::Image>();
    auto scroll = strip->AddComponent<Engine::ScrollRect>();
    auto content = Child("Content", strip->transform())->rectTransform();
    scroll->SetContent(content);
    // Creation order is strip order. Entries 0, 1, 3, 4 and 5 go into fakeValues as indices 0 to
    // 4, so fakeValues[2] is the entry just after the real value.
    for (int i = 0; i < 6; ++i) {
        auto entry = Child(i == 2 ? "Value" : "Fake", content);
        entry->rectTransform()->SetSizeDelta({100, 100});
        auto label = entry->AddComponent<Engine::TextLabel>();
        if (i == 2)
            view->value = label;
        else
            view->fakeValues.push_back(label);
    }
    auto snap = strip->AddComponent<ScrollSnap>();
    snap->autoLayout = true;
    // Equal to the entry size set in the loop; change both together, or the snap steps no longer
    // fall on entries.
    snap->size = {100, 100};
    view->scrollSnap = snap;

    // Each tier has two labels, one for its chance and one for its value; the names tell them
    // apart when assigning.
    auto chances = Child("Chances", root)->AddComponent<WeaponTraitRerollChancesView>();
    const auto chancesRoot = chances->transform();
    chances->chanceForGold = Text("ChanceForGold", chancesRoot);
    chances->chanceForSilver = Text("ChanceForSilver", chancesRoot);
    chances->chanceForBronze = Text("ChanceForBronze", chancesRoot);
    chances->valueForGold = Text("ValueForGold", chancesRoot);
    chances->valueForSilver = Text("ValueForSilver", chancesRoot);
    chances->valueForBronze = Text("ValueForBronze", chancesRoot);
    view->traitRerollChancesView = chances;
    window->SetActive(true);
    return window;
}

// Assembles the target window, which needs just one thumbnail template: the view gets no other
// field here.
Engine::Ref<Engine::SceneObject> BuildWeaponTraitSelectTargetTemplate() {
    auto window = Engine::SceneObject::CreateUI("WeaponTraitSelectTarget");
    window->SetActive(false);
    auto view = window->AddComponent<WeaponTraitSelectTargetView>();
    auto thumbnails = Child("Thumbnails", window->transform());
    auto object = Child("Thumbnail", thumbnails->transform());
    // Inactive before its view is added and left that way, as with the other templates; the root's
    // activation below does not change it.
    object->SetActive(false);
    auto thumbnail = object->AddComponent<WeaponTraitSelectTargetIconView>();
    const auto root = object->transform();
    thumbnail->button = GameButton("Button", root);
    thumbnail->icon = Picture("Icon", root);
    thumbnail->selectedStateSwitch = Switch("Selected", onOff, root);
    thumbnail->rarityStateSwitch = Switch("Rarity", {"normal"}, root);
    thumbnail->price = Price("Price", root);
    view->thumbnailTemplate = thumbnail;
    window->SetActive(true);
    return window;
}

// Registers functions, not finished windows, so a tree is built when its builder is called. Call
// this before a window is requested by its address.
void RegisterWeaponTemplates() {
    Engine::Assets::RegisterTemplate(WeaponWindowAddress(), [] { return BuildWeaponWindowTemplate(); });
    Engine::Assets::RegisterTemplate(WeaponTraitRerollAddress(), [] { return BuildWeaponTraitRerollTemplate(); });
    Engine::Assets::RegisterTemplate(WeaponTraitSelectTargetAddress(), [] { return BuildWeaponTraitSelectTargetTemplate(); });
}

} // namespace Tarsk::Views
