#include "game/ui/SliderView.h"

namespace Tarsk::Views {

void SliderView::CreateBindings() {
    TarskViewElement::CreateBindings();
    Bind().Text(text, viewModel->Text);
    Bind().Slider(slider, viewModel->SliderValue);
    Bind().SliderValueChanged(slider, viewModel->ValueChangedCommand());
}

} // namespace Tarsk::Views
