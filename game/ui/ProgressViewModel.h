#pragma once
// A progress shown as a bar and as "value/maximum".
#include <memory>
#include <string>

#include "game/ui/ProgressModel.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"

namespace ZEV::MVVM {

class ProgressViewModel : public Tarsk::ViewModels::TarskViewModel {
public:
    // Text and Progress follow the model as watchers registered with the view model.
    ProgressViewModel(std::shared_ptr<Tarsk::IContext> context, ProgressModel model);
    // Fixed values; the progress is value / maxValue, 0 when |maxValue| is 0.001 or less.
    ProgressViewModel(std::shared_ptr<Tarsk::IContext> context, float value, float maxValue);

    const std::shared_ptr<IObservableValue<std::string>>& Text() const { return text; }
    const std::shared_ptr<IObservableValue<float>>& Progress() const { return progress; }

    // Both numbers in the invariant culture's shortest form, joined by "/" ("3/10", "2.5/10").
    // Called from the constructors, so an override is not reached there.
    virtual std::string GetText(float value, float maxValue) const;

private:
    std::shared_ptr<IObservableValue<std::string>> text;
    std::shared_ptr<IObservableValue<float>> progress;
};

} // namespace ZEV::MVVM
