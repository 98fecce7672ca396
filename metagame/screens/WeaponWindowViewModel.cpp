/*
 * Passes the context on to the base window view model; no further state.
 */
#include "metagame/screens/WeaponWindowViewModel.h"

namespace Tarsk::ViewModels {

WeaponWindowViewModel::WeaponWindowViewModel(std::shared_ptr<IContext> context)
    : TarskWindowViewModel<>(std::move(context)) {}

} // namespace Tarsk::ViewModels
