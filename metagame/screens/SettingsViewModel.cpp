/*
 * Hands the context to the window model base and adds no state.
 */
#include "metagame/screens/SettingsViewModel.h"

#include <utility>

namespace Tarsk::ViewModels {

SettingsViewModel::SettingsViewModel(std::shared_ptr<IContext> context) : TarskWindowViewModel<>(std::move(context)) {}

} // namespace Tarsk::ViewModels
