/*
 * Passes the context on to the base window view model; the target choice adds no state.
 */
#include "metagame/screens/WeaponTraitSelectTargetViewModel.h"

#include <utility>

namespace Tarsk::ViewModels {

WeaponTraitSelectTargetViewModel::WeaponTraitSelectTargetViewModel(std::shared_ptr<IContext> context) : TarskWindowViewModel<>(std::move(context)) {}

} // namespace Tarsk::ViewModels
