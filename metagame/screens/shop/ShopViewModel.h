#pragma once
// The shop window: a row of category tabs over a grid of the selected category's visible items.
// Tabs are made once, from the categories the shop holds when the window opens (a shop that has not
// received its offer yet opens empty, without tabs). The grid's cards are made once per item id for
// the window's life and reused whenever the category or the item list changes.
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/content/ShopContentModel.h"
#include "game/ui/TarskWindowViewModel.h"
#include "metagame/systems/ShopCategoryModel.h"
#include "metagame/systems/ShopItemModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::Systems {
class IShopSystem;
}
namespace Tarsk::Model {
class ShopModel;
}

namespace Tarsk::ViewModels {

class ShopCategoryTabViewModel;
class ShopItemViewModel;

class ShopViewModel : public TarskWindowViewModel<> {
public:
    using CategoryPtr = std::shared_ptr<Model::ShopCategoryModel>;
    using ItemPtr = std::shared_ptr<Model::ShopItemModel>;
    using Selection = std::shared_ptr<ZEV::MVVM::ModifiableValue<CategoryPtr>>;
    using TabList = std::vector<std::shared_ptr<ShopCategoryTabViewModel>>;
    using ItemList = std::vector<std::shared_ptr<ShopItemViewModel>>;

    // NullReferenceException without the shop system.
    ShopViewModel(std::shared_ptr<IContext> context, std::optional<Content::Model::Shop::ShopCategory> initialCategory);
    ~ShopViewModel() override;

    const std::optional<Content::Model::Shop::ShopCategory>& InitialCategory() const { return initialCategory; }
    const TabList& Tabs() const { return tabs; }
    const std::shared_ptr<ZEV::MVVM::IObservableValue<ItemList>>& Items() const { return items; }
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& NoItemsStateSwitch() const { return noItemsStateSwitch; }
    const Selection& SelectedCategory() const { return selectedCategory; }

    // The category of the given type when the shop has one, else the one of lowest priority (the
    // first of equal ones); none for a shop without categories.
    CategoryPtr GetInitialCategory(std::optional<Content::Model::Shop::ShopCategory> forced) const;
    ItemList GetItemsViewModels(std::span<const ItemPtr> models);
    // The item's card from the cache, made on first use.
    std::shared_ptr<ShopItemViewModel> GetItemViewModel(const ItemPtr& item);
    // "off" when any of the items is visible, else "on".
    static std::string AnyItemVisible(std::span<const ItemPtr> models);
    // The shop's top bar has its currency buttons off.
    std::shared_ptr<::Tarsk::ViewModels::TopBarViewModel> CreateTopBar() override;

private:
    // The categories by ascending priority, equal ones in the shop's order.
    std::vector<CategoryPtr> SortedCategories() const;
    // Ascending priority; equal ones keep their order in the selected category's list, so an item
    // that leaves the grid and comes back returns to its place.
    int CompareItems(const ItemPtr& a, const ItemPtr& b) const;

    std::optional<Content::Model::Shop::ShopCategory> initialCategory;
    std::shared_ptr<Systems::IShopSystem> shopSystem;
    std::shared_ptr<Model::ShopModel> shopModel;
    Selection selectedCategory;
    TabList tabs;
    std::shared_ptr<ZEV::MVVM::IObservableValue<ItemList>> items;
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> noItemsStateSwitch;
    std::map<std::string, std::shared_ptr<ShopItemViewModel>> shopItemViewModels;
};

} // namespace Tarsk::ViewModels
