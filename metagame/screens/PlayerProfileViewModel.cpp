/*
 * Records at construction whether the main screen opened the profile; the flag has no setter.
 */
#include "metagame/screens/PlayerProfileViewModel.h"

namespace Tarsk::ViewModels {

PlayerProfileViewModel::PlayerProfileViewModel(std::shared_ptr<IContext> context, bool isFromMainScreen)
    : TarskWindowViewModel<>(std::move(context)), isFromMainScreen(isFromMainScreen) {}

} // namespace Tarsk::ViewModels
