/*
 * Shares the chosen configuration model with its caller; a null pointer is stored unchecked.
 */
#include "metagame/screens/LoadingViewModel.h"

#include <utility>

namespace Tarsk::ViewModels {

LoadingViewModel::LoadingViewModel(std::shared_ptr<IContext> context, std::shared_ptr<ConnectionConfigModel> config)
    : TarskWindowViewModel<>(std::move(context)), config(std::move(config)) {}

} // namespace Tarsk::ViewModels
