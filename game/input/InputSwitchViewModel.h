#pragma once
// The input-switch window's view model: the player's aiming settings, followed live, and the content's
// base sensitivities as they were when the window was made.
#include <memory>

#include "game/context/IContext.h"
#include "game/input/BaseSensitivities.h"
#include "game/player/PlayerSettings.h"
#include "game/ui/TarskWindowViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

class InputSwitchViewModel : public TarskWindowViewModel<> {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;

    // The context must hold the settings system with loaded player settings and the content system
    // with a loaded model (NullReferenceException otherwise); content without a settings record
    // gives base sensitivities (0, 0).
    explicit InputSwitchViewModel(std::shared_ptr<IContext> context);

    const Observable<float>& Sensitivity() const { return sensitivity; }
    const Observable<Model::ControllerType>& ControllerType() const { return controllerType; }
    const std::shared_ptr<ZEV::MVVM::ModifiableValue<BaseSensitivities>>& InputSwitcherArguments() const {
        return inputSwitcherArguments;
    }
    const Observable<Model::HandMode>& Handedness() const { return handedness; }

private:
    Observable<float> sensitivity;
    Observable<Model::ControllerType> controllerType;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<BaseSensitivities>> inputSwitcherArguments;
    Observable<Model::HandMode> handedness;
};

} // namespace Tarsk::ViewModels
