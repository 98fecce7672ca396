#pragma once
// The connection-issues overlay on the Critical layer, shown while the backend connection is down.
// Its state starts as "retrying".
#include <memory>
#include <string>

#include "game/ui/TarskWindowViewModel.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

class ConnectionIssuesViewModel : public TarskWindowViewModel<> {
public:
    explicit ConnectionIssuesViewModel(std::shared_ptr<IContext> context);

    const std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>>& State() const { return state; }

private:
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>> state;
};

} // namespace Tarsk::ViewModels
