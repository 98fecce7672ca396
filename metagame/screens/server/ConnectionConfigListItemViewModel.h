#pragma once
// One configuration in the server chooser's list: its model, its id text (again whenever the model is
// replaced) and the command its button fires, with the item itself.
#include <memory>
#include <string>

#include "core/base/ICommand.h"
#include "metagame/screens/server/ConnectionConfigModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "mvvm/mvvm/ViewModel.h"

namespace Tarsk::ViewModels {

class ConnectionConfigListItemViewModel : public ZEV::MVVM::ViewModel {
public:
    ConnectionConfigListItemViewModel(std::shared_ptr<ConnectionConfigModel> model,
                                      std::shared_ptr<ZEV::Base::ICommand<>> clicked);

    const std::shared_ptr<ZEV::MVVM::ModifiableValue<std::shared_ptr<ConnectionConfigModel>>>& Model() const { return model; }
    // The model's id; empty without a model.
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& Id() const { return id; }
    const std::shared_ptr<ZEV::Base::ICommand<>>& Clicked() const { return clicked; }

private:
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::shared_ptr<ConnectionConfigModel>>> model;
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> id;
    std::shared_ptr<ZEV::Base::ICommand<>> clicked;
};

} // namespace Tarsk::ViewModels
