/*
 * Connects four observable values of the view model to the matching setters of the controller.
 * Each binding pairs the controller reference with one value, and its lambda captures nothing: the
 * controller and the value both arrive as arguments.
 */
#include "game/input/InputSwitchView.h"

namespace Tarsk::Views {

void InputSwitchView::CreateBindings() {
    // Runs first so that the bindings of the base window are kept; this override adds to them.
    TarskWindow<ViewModels::InputSwitchViewModel>::CreateBindings();
    const auto& vm = viewModel;
    // The controller is a stored reference that may be unset, so this lambda and the ones below
    // test it before calling.
    Bind().Custom(inputSwitchController, vm->ControllerType(),
                  [](const Engine::Ref<InputSwitchController>& c, const Model::ControllerType& type) {
                      if (c) c->SetControllerType(type);
                  });
    Bind().Custom(inputSwitchController, vm->Sensitivity(),
                  [](const Engine::Ref<InputSwitchController>& c, const float& sensitivity) {
                      if (c) c->SetSensitivity(sensitivity);
                  });
    Bind().Custom(inputSwitchController, vm->Handedness(),
                  [](const Engine::Ref<InputSwitchController>& c, const Model::HandMode& hand) {
                      if (c) c->SetHandedness(hand);
                  });
    // Both base sensitivities travel as one record, so a single call updates the two controls
    // together.
    Bind().Custom(inputSwitchController, vm->InputSwitcherArguments(),
                  [](const Engine::Ref<InputSwitchController>& c, const ViewModels::BaseSensitivities& args) {
                      if (c) c->SetupBaseSensitivity(args);
                  });
}

} // namespace Tarsk::Views

// The stored fields of InputSwitchView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::InputSwitchView, TarskWindow<ViewModels::InputSwitchViewModel>,
                             inputSwitchController)
