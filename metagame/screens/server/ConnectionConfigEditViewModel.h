/*
 * Keeps one configuration model behind an observable holder, so that bindings can follow a
 * replaced model.
 */
#pragma once
// The configuration the server chooser's panel edits; may hold none.
#include <memory>

#include "metagame/screens/server/ConnectionConfigModel.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "mvvm/mvvm/ViewModel.h"

namespace Tarsk::ViewModels {

class ConnectionConfigEditViewModel : public ZEV::MVVM::ViewModel {
public:
    explicit ConnectionConfigEditViewModel(std::shared_ptr<ConnectionConfigModel> model);

    // The const reference protects only the pointer: callers can still put another model into the
    // shared holder.
    const std::shared_ptr<ZEV::MVVM::ModifiableValue<std::shared_ptr<ConnectionConfigModel>>>& Model() const { return model; }

private:
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::shared_ptr<ConnectionConfigModel>>> model;
};

} // namespace Tarsk::ViewModels
