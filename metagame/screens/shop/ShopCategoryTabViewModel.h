#pragma once
// One tab of the shop's category row: the category's name, whether it is the selected one, and a tap
// that selects it (also when it already is).
#include <memory>
#include <string>

#include "core/base/ICommand.h"
#include "game/audio/IAudioFacade.h"
#include "game/ui/TarskViewModel.h"
#include "metagame/systems/ShopCategoryModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

class ShopCategoryTabViewModel : public TarskViewModel {
public:
    using CategoryPtr = std::shared_ptr<Model::ShopCategoryModel>;
    using Selection = std::shared_ptr<ZEV::MVVM::ModifiableValue<CategoryPtr>>;

    ShopCategoryTabViewModel(std::shared_ptr<IContext> context, CategoryPtr category, Selection selectedCategory);

    const std::shared_ptr<ZEV::Base::ICommand<>>& Clicked() const { return clicked; }
    const std::string& Name() const { return name; }
    // "on" while the selection holds this tab's category object, else "off".
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& IsSelectedState() const { return isSelectedState; }
    const CategoryPtr& Category() const { return category; }

    // Plays the tab sound and selects the tab's category; the argument is ignored.
    void OnClicked(const std::shared_ptr<const void>& argument);

private:
    std::shared_ptr<ZEV::Base::ICommand<>> clicked;
    std::string name;
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> isSelectedState;
    CategoryPtr category;
    Selection selectedCategory;
    std::shared_ptr<Systems::IAudioFacade> audiofacade;
};

} // namespace Tarsk::ViewModels
