/*
 * Takes over the list of configuration models; the models themselves stay shared with other
 * holders of their pointers.
 */
#include "metagame/screens/ChooseServerViewModel.h"

#include <utility>

namespace Tarsk::ViewModels {

ChooseServerViewModel::ChooseServerViewModel(std::shared_ptr<IContext> context,
                                             std::vector<std::shared_ptr<ConnectionConfigModel>> configs)
    : TarskWindowViewModel<>(std::move(context)), configs(std::move(configs)) {}

} // namespace Tarsk::ViewModels
