/*
 * Keeps its own level-up message, moved in from the by-value constructor parameter.
 */
#include "metagame/screens/LevelUpViewModel.h"

namespace Tarsk::ViewModels {

LevelUpViewModel::LevelUpViewModel(std::shared_ptr<IContext> context, ::LevelUpInfo info)
    : TarskWindowViewModel<>(std::move(context)), info(std::move(info)) {}

} // namespace Tarsk::ViewModels
