/*
 * Turns one shop category into a tab model: a localised name fixed at construction, a state that
 * follows the selection, and a click that writes the selection. The selection value is passed in
 * and shared, so a click here also reaches the watches of other models built on the same value.
 */
#include "metagame/screens/shop/ShopCategoryTabViewModel.h"

#include <utility>

#include "core/base/DelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/screens/shop/ShopParts.h"

namespace Tarsk::ViewModels {

ShopCategoryTabViewModel::ShopCategoryTabViewModel(std::shared_ptr<IContext> context, CategoryPtr tabCategory,
                                                   Selection selection)
    : TarskViewModel(context), category(std::move(tabCategory)), selectedCategory(std::move(selection)),
      audiofacade(context ? context->Get<Systems::IAudioFacade>() : nullptr) {
    // Both pointers are used without further checks below and in OnClicked.
    if (!category) throw Engine::NullReferenceException("ShopCategoryTabViewModel: no category");
    if (!selectedCategory) throw Engine::NullReferenceException("ShopCategoryTabViewModel: no selection");
    name = ShopParts::Localised(context ? context->Get<Systems::ILockitSystem>() : nullptr, category->NameId());
    // Compared by address only and never dereferenced, so a different object for the same category
    // would not count as selected.
    const Model::ShopCategoryModel* own = category.get();
    isSelectedState = Watch([own](const CategoryPtr& selected) { return ShopParts::OnOff(selected.get() == own); },
                            selectedCategory);
    clicked = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        Parts::Gate(Context()), [this](const std::shared_ptr<const void>& argument) { OnClicked(argument); });
}

void ShopCategoryTabViewModel::OnClicked(const std::shared_ptr<const void>&) {
    if (audiofacade) audiofacade->PlayUiEvent(1);
    selectedCategory->Setup(category);
}

} // namespace Tarsk::ViewModels
