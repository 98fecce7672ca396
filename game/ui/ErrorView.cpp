#include "game/ui/ErrorView.h"

namespace Tarsk::Views {

void ErrorView::CreateBindings() {
    TarskWindow::CreateBindings();
    Bind().Text(title, viewModel->Title());
    Bind().Text(description, viewModel->Description());
    Bind().TarskButtonClick(okButton, viewModel->OkCommand());
}

} // namespace Tarsk::Views
