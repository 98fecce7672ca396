#pragma once
#include <memory>
#include <string>

#include "core/base/ICommand.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"

namespace Tarsk::ViewModels {

// A labelled slider of a settings screen: the slider and its text follow the value; moving the slider
// fires the command with the new value.
class SliderViewModel : public TarskViewModel {
public:
    // Text is the value's shortest invariant-culture form ("0.5").
    SliderViewModel(std::shared_ptr<IContext> context, std::shared_ptr<ZEV::MVVM::IObservableValue<float>> value,
                    std::shared_ptr<ZEV::Base::ICommand<>> onValueChangeCommand)
        : TarskViewModel(std::move(context)), valueChangedCommand(std::move(onValueChangeCommand)) {
        Text = WatchStr(value);
        SliderValue = Watch([](const float& v) { return v; }, value);
    }

    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> Text;
    std::shared_ptr<ZEV::MVVM::IObservableValue<float>> SliderValue;

    const std::shared_ptr<ZEV::Base::ICommand<>>& ValueChangedCommand() const { return valueChangedCommand; }

private:
    std::shared_ptr<ZEV::Base::ICommand<>> valueChangedCommand;
};

} // namespace Tarsk::ViewModels
