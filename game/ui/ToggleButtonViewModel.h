#pragma once
#include <memory>
#include <string>

#include "core/base/ICommand.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"

namespace Tarsk::ViewModels {

// An on/off toggle of a settings screen. The toggle never changes its value itself: a click fires the
// command, and the state follows the value when the command has changed it.
class ToggleButtonViewModel : public TarskViewModel {
public:
    // ToggledStateSwitch is "On" while the value is true and "Off" while it is false.
    ToggleButtonViewModel(std::shared_ptr<IContext> context, std::shared_ptr<ZEV::MVVM::IObservableValue<bool>> value,
                          std::shared_ptr<ZEV::Base::ICommand<>> clickedCommand)
        : TarskViewModel(std::move(context)), clickedCommand(std::move(clickedCommand)) {
        ToggledStateSwitch = Watch([](const bool& on) { return std::string(on ? "On" : "Off"); }, value);
    }

    virtual const std::shared_ptr<ZEV::Base::ICommand<>>& Clicked() const { return clickedCommand; }

private:
    std::shared_ptr<ZEV::Base::ICommand<>> clickedCommand;

public:
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> ToggledStateSwitch;
};

} // namespace Tarsk::ViewModels
