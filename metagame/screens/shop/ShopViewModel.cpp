/*
 * Turns the shop's categories and their items into tabs, cards and an empty-state string.
 * Everything hangs on `selectedCategory`, which the tabs share: a new value yields another item
 * list, and two watchers filter and sort that list, one into cards and one into "on" or "off". The
 * constructor therefore creates the selection first, then the tabs, then the watchers. Cards come
 * from a cache keyed by item id.
 */
#include "metagame/screens/shop/ShopViewModel.h"

#include <algorithm>
#include <utility>

#include "core/base/List.h"
#include "game/ui/TopBarViewModel.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/screens/shop/ShopCategoryTabViewModel.h"
#include "metagame/screens/shop/ShopItemViewModel.h"
#include "metagame/systems/IShopSystem.h"
#include "metagame/systems/ShopModel.h"
#include "mvvm/mvvm/ComplexListWatcher.h"

namespace Tarsk::ViewModels {

namespace {

using ItemPtr = ShopViewModel::ItemPtr;
using ItemSource = ZEV::Base::List<ItemPtr>;

// Keeps fractions from being lost: a difference of 0.5 gives 1, where a plain conversion to int
// would give 0 and make the two look equal.
int Sign(float difference) { return difference < 0 ? -1 : difference > 0 ? 1 : 0; }

} // namespace

// The context is moved into the base, so the rest reads it through Context(). `shopSystem` must
// stay declared ahead of `shopModel`, which is initialised from it.
ShopViewModel::ShopViewModel(std::shared_ptr<IContext> context,
                             std::optional<Content::Model::Shop::ShopCategory> initial)
    : TarskWindowViewModel<>(std::move(context)), initialCategory(initial),
      shopSystem(Parts::Require<Systems::IShopSystem>(Context(), "ShopViewModel", "IShopSystem")),
      shopModel(shopSystem->ShopModel()) {
    // Audio is optional, unlike the shop system: without it the window opens silently.
    if (auto audio = Context()->Get<Systems::IAudioFacade>()) audio->WindowInvoked();
    // Holds null when the shop has no categories; the list below then falls back to an empty one.
    selectedCategory = std::make_shared<ZEV::MVVM::ModifiableValue<CategoryPtr>>(GetInitialCategory(initialCategory));
    for (const CategoryPtr& category : SortedCategories())
        tabs.push_back(std::make_shared<ShopCategoryTabViewModel>(Context(), category, selectedCategory));

    // The selected category's list; both watchers below read it with the same filter and order.
    std::shared_ptr<ZEV::MVVM::IObservableValue<ItemSource>> list = Watch(
        [](const CategoryPtr& category) { return category ? ItemSource(category->Items()) : ItemSource(); },
        selectedCategory);
    // Each item is its own observable, so a change in the item itself can make it enter, leave or
    // move without a new category. The lambda is generic because the two watchers have different
    // result types. The sorter captures `this`, so the watchers must not sort after the view model
    // is gone.
    const auto configure = [this](auto& watcher) {
        watcher.SetItemObservableGetter([](const ItemPtr& item) -> std::shared_ptr<ZEV::Base::IObservable> { return item; })
            .SetItemFilter([](const ItemPtr& item) { return item && item->IsVisible(); })
            .SetSorter([this](const ItemPtr& a, const ItemPtr& b) { return CompareItems(a, b); })
            .SetItemComparer([](const ItemPtr& a, const ItemPtr& b) { return a == b; });
    };
    auto cards = std::make_shared<ZEV::MVVM::ComplexListWatcher<ItemPtr, ItemList>>(
        [this](std::span<const ItemPtr> visible) { return GetItemsViewModels(visible); }, list);
    // The filter has to be in place before Build, because GetItemViewModel reads the id of every
    // item without a null check.
    configure(*cards);
    items = Register(cards);
    cards->Build();
    auto empty = std::make_shared<ZEV::MVVM::ComplexListWatcher<ItemPtr, std::string>>(
        [](std::span<const ItemPtr> visible) { return AnyItemVisible(visible); }, list);
    configure(*empty);
    Register(empty);
    empty->Build();
    // The watcher converts only once its items differ from none: a list that never held a visible
    // item leaves it empty, which is "on".
    noItemsStateSwitch =
        Watch([](const std::string& state) { return state.empty() ? AnyItemVisible({}) : state; }, empty);
}

ShopViewModel::~ShopViewModel() = default;

std::vector<ShopViewModel::CategoryPtr> ShopViewModel::SortedCategories() const {
    std::vector<CategoryPtr> sorted;
    if (shopModel)
        for (const CategoryPtr& category : shopModel->Categories())
            if (category) sorted.push_back(category);
    // The comparison dereferences both sides, which is why empty categories are dropped above.
    // Stability matters: priorities 2, 1, 1 become 1, 1, 2 with the two ones in their former
    // order, which std::sort would not promise.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CategoryPtr& a, const CategoryPtr& b) { return a->Priority() < b->Priority(); });
    return sorted;
}

ShopViewModel::CategoryPtr ShopViewModel::GetInitialCategory(
    std::optional<Content::Model::Shop::ShopCategory> forced) const {
    // A requested category that the shop does not have is no error; the choice falls through to
    // the first sorted one.
    if (forced && shopModel)
        if (CategoryPtr found = shopModel->GetCategory(*forced)) return found;
    std::vector<CategoryPtr> sorted = SortedCategories();
    return sorted.empty() ? nullptr : sorted.front();
}

// Priorities 5 and 3 give 1, so `b` goes first. With equal priorities, positions 4 and 1 in the
// category's list also give 1. An item that is not in the list gets the end position and sorts
// behind those that are.
int ShopViewModel::CompareItems(const ItemPtr& a, const ItemPtr& b) const {
    if (const int order = Sign(a->Priority() - b->Priority())) return order;
    const CategoryPtr& category = selectedCategory->Value();
    if (!category) return 0;
    const auto& list = category->Items();
    const auto indexOf = [&list](const ItemPtr& item) { return std::find(list.begin(), list.end(), item) - list.begin(); };
    const auto first = indexOf(a);
    const auto second = indexOf(b);
    return first < second ? -1 : first > second ? 1 : 0;
}

ShopViewModel::ItemList ShopViewModel::GetItemsViewModels(std::span<const ItemPtr> models) {
    ItemList cards;
    cards.reserve(models.size());
    for (const ItemPtr& item : models)
        cards.push_back(GetItemViewModel(item));
    return cards;
}

// The lookup goes by id and not by pointer, so a second model with the same id receives the card
// made for the first.
std::shared_ptr<ShopItemViewModel> ShopViewModel::GetItemViewModel(const ItemPtr& item) {
    auto found = shopItemViewModels.find(item->Id());
    if (found != shopItemViewModels.end()) return found->second;
    auto card = std::make_shared<ShopItemViewModel>(Context(), item, false, false);
    shopItemViewModels.emplace(item->Id(), card);
    return card;
}

// An empty span gives "on", which the constructor uses for a list that has never been converted.
std::string ShopViewModel::AnyItemVisible(std::span<const ItemPtr> models) {
    const bool any = std::any_of(models.begin(), models.end(), [](const ItemPtr& item) { return item && item->IsVisible(); });
    return any ? "off" : "on";
}

std::shared_ptr<::Tarsk::ViewModels::TopBarViewModel> ShopViewModel::CreateTopBar() {
    return std::make_shared<::Tarsk::ViewModels::TopBarViewModel>(Context(), false);
}

} // namespace Tarsk::ViewModels
