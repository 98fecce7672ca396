/*
 * Places the overlay on the Critical layer and creates its state as a shared value holders can
 * observe.
 */
#include "metagame/screens/ConnectionIssuesViewModel.h"

namespace Tarsk::ViewModels {

ConnectionIssuesViewModel::ConnectionIssuesViewModel(std::shared_ptr<IContext> context)
    : TarskWindowViewModel<>(std::move(context), WindowLayer::Critical),
      state(std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>("retrying")) {}

} // namespace Tarsk::ViewModels
