/*
 * Connects the labels and the button of the error window to its view model, after the base window
 * has made its own bindings.
 */
#include "game/ui/ErrorView.h"

namespace Tarsk::Views {

void ErrorView::CreateBindings() {
    TarskWindow::CreateBindings();
    Bind().Text(title, viewModel->Title());
    Bind().Text(description, viewModel->Description());
    Bind().TarskButtonClick(okButton, viewModel->OkCommand());
}

} // namespace Tarsk::Views

// The stored fields of ErrorView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ErrorView, TarskWindow<ViewModels::ErrorViewModel>, title, description,
                             okButton)
