/*
 * Builds the object trees of the shop window and the item preview, and registers the two builders
 * under their addresses. Each window is switched off while its components are added and their
 * public fields filled in, and is switched on as the last step. Both windows get their card from
 * BuildShopItemTemplate, so the two ends of the morph between them have the same structure. The
 * preview also carries its own transition component, used for entering and leaving.
 */
#include "metagame/screens/shop/ShopTemplates.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "game/rewards/PriceViews.h"
#include "game/rewards/RewardViews.h"
#include "metagame/screens/ScreenTemplateParts.h"
#include "metagame/screens/shop/ShopCategoryTabView.h"
#include "metagame/screens/shop/ShopItemPreviewView.h"
#include "metagame/screens/shop/ShopItemView.h"
#include "metagame/screens/shop/ShopOfferPackDetailTransitionAnimation.h"
#include "metagame/screens/shop/ShopView.h"
#include "ui/layouts/UnityLayoutWrapper.h"

namespace Tarsk::Views {

using namespace Templates;

namespace {

// The names match what ShopParts::OnOff and ShopViewModel::AnyItemVisible return; a switch built
// with other names would not know those states.
const std::vector<std::string> onOff{"on", "off"};

// A list whose elements the engine's layout group places.
template <class TGroup> Engine::Ref<Engine::SceneObject> Laid(const char* name, const Engine::Ref<Engine::Transform>& parent) {
    auto list = Child(name, parent);
    list->AddComponent<TGroup>();
    // Tabs and Items are the lists that get this wrapper, the two that ShopView fills through
    // adapters. The layout groups of the preview are added without it.
    list->AddComponent<ZEV::Layouts::UnityLayoutWrapper>();
    return list;
}

Engine::Ref<ComplexPriceView> Price(const Engine::Ref<Engine::Transform>& parent) {
    return Child("Price", parent)->AddComponent<ComplexPriceView>();
}

// The object is switched off before its component is added and stays off: ShopView hands it to a
// list adapter as the pattern for the real tabs, so it should not show up as a tab itself.
Engine::Ref<ShopCategoryTabView> Tab(const Engine::Ref<Engine::Transform>& parent) {
    auto object = Child("Tab", parent);
    object->SetActive(false);
    auto tab = object->AddComponent<ShopCategoryTabView>();
    const auto root = object->transform();
    tab->nameText = Text("Name", root);
    tab->button = GameButton("Button", root);
    tab->selectedStateSwitch = Switch("Selected", onOff, root);
    return tab;
}

// Left inactive like the tab pattern, which also keeps it out of the active tiles that the
// transition slides.
Engine::Ref<RewardItemView> RewardTile(const Engine::Ref<Engine::Transform>& parent) {
    auto object = Child("Reward", parent);
    object->SetActive(false);
    auto tile = object->AddComponent<RewardItemView>();
    const auto root = object->transform();
    tile->icon = Picture("Icon", root);
    tile->amountText = Text("Amount", root);
    tile->nameText = Text("Name", root);
    return tile;
}

// One reference serves both directions; the transition tells them apart by the TransitionType
// passed to Run.
void PlayOnEnterAndExit(ZEV::WindowManager::AnimationLibrary& animations,
                        const Engine::Ref<ShopOfferPackDetailTransitionAnimation>& transition) {
    ZEV::WindowManager::AnimationRef ref;
    ref.mode = ZEV::WindowManager::AnimationRef::Mode::TransitionAnimationMono;
    ref.monoTransitionAnimation = transition;
    animations.enter = ref;
    animations.exit = ref;
}

} // namespace

std::string ShopAddress() { return Address("ShopView"); }
std::string ShopItemPreviewAddress() { return Address("ShopOfferPackDetailView"); }

// Unlike Tab and RewardTile, this returns an active object. The shop switches the card off because
// it is a pattern there, while the preview shows it as it is. Both callers have their window
// switched off while the card is built.
Engine::Ref<ShopItemView> BuildShopItemTemplate(const char* name, const Engine::Ref<Engine::Transform>& parent) {
    auto object = Child(name, parent);
    auto card = object->AddComponent<ShopItemView>();
    const auto root = object->transform();
    card->sizeStateSwitch =
        Switch("Size", {"SIZE_1_X_1", "SIZE_1_X_2", "SIZE_2_X_1", "SIZE_2_X_2", "SIZE_3_X_2", "PREVIEW"}, root);
    card->price = Price(root);
    card->priceStateSwitch = Switch("PriceState", onOff, root);
    card->image = Picture("Image", root);
    card->heroImage = Picture("HeroImage", root);
    card->heroImageStateSwitch = Switch("HeroImageState", onOff, root);
    card->button = GameButton("Button", root);
    card->discountText = Text("Discount", root);
    card->discountStateSwitch = Switch("DiscountState", onOff, root);
    card->title = Text("Title", root);
    card->amountStateSwitch = Switch("AmountState", onOff, root);
    card->amountText = Text("Amount", root);
    // The counter sits on the text's own object, so `timer` refers to the counter component and
    // not to the text.
    card->timer = Text("Timer", root)->sceneObject()->AddComponent<ZEV::Timer::TimeCounterView>();
    card->timerStateSwitch = Switch("TimerState", onOff, root);
    // Placed on the card's root so that it acts on the whole card, children included.
    card->canvasGroup = object->AddComponent<Engine::CanvasGroup>();
    card->limitStateSwitch = Switch("LimitState", onOff, root);
    card->remainingLimitText = Text("RemainingLimit", root);
    card->disabledStateSwitch = Switch("DisabledState", onOff, root);
    card->morpher = object->AddComponent<Code::TarskMorpher::TarskMorphTarget>();
    // The cards in the grid and in the preview both get their morph parameter here, so a change of
    // id or type reaches both ends of the morph together.
    ZEV::ObjectMorpher::MorphParameter where;
    where.gameObject = object;
    where.id = "where";
    where.type = "position";
    card->morpher->parameters.push_back(where);
    return card;
}

Engine::Ref<Engine::SceneObject> BuildShopTemplate() {
    auto window = Engine::SceneObject::CreateUI("ShopView");
    // Switched off before ShopView is added, so that the view does not come to life while its
    // fields are still empty. SetActive(true) therefore has to stay behind the last assignment.
    window->SetActive(false);
    auto view = window->AddComponent<ShopView>();
    const auto root = window->transform();
    auto tabs = Laid<Engine::HorizontalLayoutGroup>("Tabs", root);
    view->tabs = tabs;
    view->tabTemplate = Tab(tabs->transform());
    // The separator lives in the tab list next to the tab pattern and is inactive for the same
    // reason.
    auto separator = Child("TabSeparator", tabs->transform());
    separator->SetActive(false);
    view->tabSeparator = separator->GetComponent<Engine::RectTransform>();
    auto items = Laid<Engine::GridLayoutGroup>("Items", root);
    view->items = items;
    auto card = BuildShopItemTemplate("Card", items->transform());
    card->sceneObject()->SetActive(false);
    view->itemTemplate = card;
    view->noItemsStateSwitch = Switch("NoItems", onOff, root);
    window->SetActive(true);
    return window;
}

Engine::Ref<Engine::SceneObject> BuildShopItemPreviewTemplate() {
    auto window = Engine::SceneObject::CreateUI("ShopOfferPackDetailView");
    window->SetActive(false);
    auto view = window->AddComponent<ShopItemPreviewView>();
    const auto root = window->transform();

    auto scrollObject = Child("Scroll", root);
    auto scroll = scrollObject->AddComponent<Engine::ScrollRect>();
    auto content = Child("MainLayout", scrollObject->transform());
    content->AddComponent<Engine::VerticalLayoutGroup>();
    content->AddComponent<Engine::ContentSizeFitter>();
    // This one rectangle has three users: the scroll view moves it as its content, the view keeps
    // it, and the transition switches its layout off and on.
    const auto mainLayout = content->GetComponent<Engine::RectTransform>();
    scroll->SetContent(mainLayout);
    view->scroll = scroll;
    view->mainLayout = mainLayout;

    const auto body = content->transform();
    view->item = BuildShopItemTemplate("Item", body);
    auto rewards = Child("Rewards", body);
    rewards->AddComponent<Engine::HorizontalLayoutGroup>();
    view->rewardItemTemplate = RewardTile(rewards->transform());
    // The switches and texts hang below this block, so the transition moves them together by
    // sliding the block alone.
    auto descriptionBlock = Child("Description", body);
    const auto block = descriptionBlock->transform();
    view->descriptionStateSwitch = Switch("DescriptionState", onOff, block);
    view->descriptionSizeStateSwitch = Switch("DescriptionSize", {"1x1", "1x2", "PREVIEW"}, block);
    view->descriptionTitle = Text("Title", block);
    view->description = Text("Text", block);
    // The button and this second price hang from the window's root, not from the scrolled content,
    // so they stay in place when the content scrolls.
    view->buyButton = GameButton("Buy", root);
    view->price = Price(root);

    // `sequencer` is not assigned, so Run plays no sequence, and both easing curves keep their
    // linear default.
    auto transition = window->AddComponent<ShopOfferPackDetailTransitionAnimation>();
    transition->mainLayout = mainLayout;
    transition->scroll = scroll;
    transition->description = descriptionBlock->GetComponent<Engine::RectTransform>();
    // With equal times the morph and the slides take equally long, so the layout can return about
    // when the morph ends.
    transition->morphDuration = 0.3f;
    transition->rewardsAnimationTime = 0.3f;
    transition->rewardsAnimationDelta = 300;
    PlayOnEnterAndExit(view->animations, transition);
    window->SetActive(true);
    return window;
}

// Hands over builders, not finished windows. The addresses come from the same functions that other
// code can call, so both sides agree on the string.
void RegisterShopTemplates() {
    Engine::Assets::RegisterTemplate(ShopAddress(), [] { return BuildShopTemplate(); });
    Engine::Assets::RegisterTemplate(ShopItemPreviewAddress(), [] { return BuildShopItemPreviewTemplate(); });
}

} // namespace Tarsk::Views
