/*
 * Passes the context on to the base window view model; no further state.
 */
#include "metagame/screens/ShopItemPreviewViewModel.h"

#include <utility>

namespace Tarsk::ViewModels {

ShopItemPreviewViewModel::ShopItemPreviewViewModel(std::shared_ptr<IContext> context) : TarskWindowViewModel<>(std::move(context)) {}

} // namespace Tarsk::ViewModels
