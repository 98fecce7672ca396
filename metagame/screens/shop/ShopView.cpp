/*
 * Binds the shop window's lists and its empty-state switch to ShopViewModel. The tabs are bound
 * without a change listener, while the card grid listens to the view model's items.
 */
#include "metagame/screens/shop/ShopView.h"

#include "metagame/screens/shop/ShopCategoryTabView.h"
#include "metagame/screens/shop/ShopItemView.h"
#include "ui/layouts/SeparatorListAdapter.h"
#include "ui/layouts/UniformListAdapter.h"

namespace Tarsk::Views {

void ShopView::CreateBindings() {
    TarskWindow::CreateBindings();
    const auto& vm = this->viewModel;
    // A list needs both its container and its pattern; if either is missing, the binding is left
    // out.
    if (tabs && tabTemplate)
        Bind().Layout(tabs, [this]() -> std::shared_ptr<ZEV::Layouts::Adapter> {
            auto tabList = std::make_shared<ZEV::Layouts::UniformListAdapter<std::shared_ptr<ViewModels::ShopCategoryTabViewModel>>>(
                tabTemplate->sceneObject(), this->viewModel->Tabs(), false);
            // Without a separator the plain tab list is enough. The lambda spells out its return
            // type because the two returns have different adapter types.
            if (!tabSeparator) return tabList;
            return std::make_shared<ZEV::Layouts::SeparatorListAdapter>(tabList, tabSeparator);
        });
    // Each card takes the footprint its size state gives it.
    if (items && itemTemplate)
        Bind()
            .Layout(items,
                    [this] {
                        // Reads the current value on each call, so an adapter made after a change
                        // gets the new cards.
                        return std::make_shared<ZEV::Layouts::UniformListAdapter<std::shared_ptr<ViewModels::ShopItemViewModel>>>(
                            itemTemplate->sceneObject(), this->viewModel->Items()->Value(), true);
                    })
            ->ListenForChange(vm->Items());
    if (noItemsStateSwitch) Bind().StateSwitch(noItemsStateSwitch, vm->NoItemsStateSwitch());
}

} // namespace Tarsk::Views

// The stored fields of ShopView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ShopView, TarskWindow<ViewModels::ShopViewModel>, tabs, tabTemplate,
                             tabSeparator, items, itemTemplate, noItemsStateSwitch)
