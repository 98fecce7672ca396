#pragma once
// The toast window's model, on the critical layer: while on, each ShowToastSignal sets the text, then
// the duration, then invokes `show`.
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "game/ui/TarskWindowViewModel.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

class ToastViewModel : public TarskWindowViewModel<> {
public:
    explicit ToastViewModel(std::shared_ptr<IContext> context);

    Engine::Event<>& Show() { return show; }
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> Text() const { return text; }
    std::shared_ptr<ZEV::MVVM::IObservableValue<float>> Duration() const { return duration; }

    // Dispatches ToastHiddenSignal.
    void HideAnimationFinished();

private:
    Engine::Event<> show;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>> text =
        std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    std::shared_ptr<ZEV::MVVM::ModifiableValue<float>> duration =
        std::make_shared<ZEV::MVVM::ModifiableValue<float>>(0.0f);
};

} // namespace Tarsk::ViewModels
