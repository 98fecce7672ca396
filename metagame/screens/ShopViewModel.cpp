/*
 * Builds the shop's view model and keeps the opening category as given, an empty optional
 * included, for InitialCategory() to return.
 */
#include "metagame/screens/ShopViewModel.h"

namespace Tarsk::ViewModels {

ShopViewModel::ShopViewModel(std::shared_ptr<IContext> context,
                             std::optional<Content::Model::Shop::ShopCategory> initialCategory)
    : TarskWindowViewModel<>(std::move(context)), initialCategory(initialCategory) {}

} // namespace Tarsk::ViewModels
