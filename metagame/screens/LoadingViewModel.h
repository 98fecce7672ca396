#pragma once
// The loading screen that signs in with one configuration. Its screen fills in the sign-in.
#include <memory>

#include "game/ui/TarskWindowViewModel.h"
#include "metagame/screens/ConnectionConfigModel.h"

namespace Tarsk::ViewModels {

class LoadingViewModel : public TarskWindowViewModel<> {
public:
    LoadingViewModel(std::shared_ptr<IContext> context, std::shared_ptr<ConnectionConfigModel> config);

    const std::shared_ptr<ConnectionConfigModel>& Config() const { return config; }

private:
    std::shared_ptr<ConnectionConfigModel> config;
};

} // namespace Tarsk::ViewModels
