#include "metagame/screens/profile/PlayerProfileMenuViewModel.h"

#include <utility>

namespace Tarsk::ViewModels {

PlayerProfileMenuViewModel::PlayerProfileMenuViewModel(std::shared_ptr<IContext> context)
    : TarskViewModel(std::move(context)) {}

} // namespace Tarsk::ViewModels
