/*
 * Puts the model given to the constructor, null included, into the observable holder the edit
 * panel reads.
 */
#include "metagame/screens/server/ConnectionConfigEditViewModel.h"

#include <utility>

namespace Tarsk::ViewModels {

ConnectionConfigEditViewModel::ConnectionConfigEditViewModel(std::shared_ptr<ConnectionConfigModel> model_)
    : model(std::make_shared<ZEV::MVVM::ModifiableValue<std::shared_ptr<ConnectionConfigModel>>>(std::move(model_))) {}

} // namespace Tarsk::ViewModels
