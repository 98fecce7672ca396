/*
 * Hands the context to the window model base and adds no state.
 */
#include "metagame/screens/MainscreenViewModel.h"

namespace Tarsk::ViewModels {

MainscreenViewModel::MainscreenViewModel(std::shared_ptr<IContext> context)
    : TarskWindowViewModel<>(std::move(context)) {}

} // namespace Tarsk::ViewModels
