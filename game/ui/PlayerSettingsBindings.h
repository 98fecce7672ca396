#pragma once
// What the metagame's and the local game's settings windows bind alike: the sound and music toggles
// and the sensitivity slider as child views, and the controller and hand buttons, each picking its
// value and interactable only while that value is not the current one.
#include "core/base/Boxed.h"
#include "game/player/PlayerSettings.h"
#include "game/ui/BindingGenerator.h"

namespace Tarsk::Views {

template <class View, class ViewModel>
void BindPlayerSettingsControls(BindingGenerator& bind, View& view, ViewModel& vm) {
    using Model::ControllerType;
    using Model::HandMode;
    using ZEV::Base::Boxed;
    bind.Setupable(view.audioToggleButtonViewWrapper->View(), vm.AudioToggleButtonViewModel());
    bind.Setupable(view.musicToggleButtonViewWrapper->View(), vm.MusicToggleButtonViewModel());
    bind.Setupable(view.sensitivitySliderViewWrapper->View(), vm.SensitivitySliderViewModel());
    bind.TarskButtonClick(view.controllerTouchButton, vm.ControllerChangeCommand(), Boxed(ControllerType::Touch));
    bind.ActivatableTarskButton(view.controllerTouchButton, vm.TouchClickable());
    bind.TarskButtonClick(view.controllerJoypadButton, vm.ControllerChangeCommand(), Boxed(ControllerType::Joypad));
    bind.ActivatableTarskButton(view.controllerJoypadButton, vm.JoypadClickable());
    bind.TarskButtonClick(view.leftHandButton, vm.HandChangeCommand(), Boxed(HandMode::Left));
    bind.ActivatableTarskButton(view.leftHandButton, vm.LeftClickable());
    bind.TarskButtonClick(view.rightHandButton, vm.HandChangeCommand(), Boxed(HandMode::Right));
    bind.ActivatableTarskButton(view.rightHandButton, vm.RightClickable());
}

} // namespace Tarsk::Views
