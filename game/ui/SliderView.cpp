/*
 * Connects the label and slider to the view model's observables and the slider's moves to its
 * command, after the base class's own bindings.
 */
#include "game/ui/SliderView.h"

namespace Tarsk::Views {

void SliderView::CreateBindings() {
    TarskViewElement::CreateBindings();
    Bind().Text(text, viewModel->Text);
    Bind().Slider(slider, viewModel->SliderValue);
    Bind().SliderValueChanged(slider, viewModel->ValueChangedCommand());
}

} // namespace Tarsk::Views

// The stored fields of SliderView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::SliderView, Engine::UIBehaviour, slider, text)
