#pragma once
// The development server-choice screen over the configurations' models, in the settings' order. Its
// screen fills it in.
#include <memory>
#include <vector>

#include "game/ui/TarskWindowViewModel.h"
#include "metagame/screens/ConnectionConfigModel.h"

namespace Tarsk::ViewModels {

class ChooseServerViewModel : public TarskWindowViewModel<> {
public:
    ChooseServerViewModel(std::shared_ptr<IContext> context, std::vector<std::shared_ptr<ConnectionConfigModel>> configs);

    const std::vector<std::shared_ptr<ConnectionConfigModel>>& Configs() const { return configs; }

private:
    std::vector<std::shared_ptr<ConnectionConfigModel>> configs;
};

} // namespace Tarsk::ViewModels
