/*
 * Builds a list item whose id text is derived from whichever model its holder currently contains.
 */
#include "metagame/screens/server/ConnectionConfigListItemViewModel.h"

#include <utility>

namespace Tarsk::ViewModels {

ConnectionConfigListItemViewModel::ConnectionConfigListItemViewModel(std::shared_ptr<ConnectionConfigModel> model_,
                                                                     std::shared_ptr<ZEV::Base::ICommand<>> clicked_)
    : model(std::make_shared<ZEV::MVVM::ModifiableValue<std::shared_ptr<ConnectionConfigModel>>>(std::move(model_))),
      clicked(std::move(clicked_)) {
    // Only the holder is passed as a source; the id is read from the model when the lambda runs.
    id = Watch(
        [](const std::shared_ptr<ConnectionConfigModel>& config) {
            return config ? config->Id()->Value() : std::string();
        },
        model);
}

} // namespace Tarsk::ViewModels
