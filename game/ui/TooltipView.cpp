/*
 * Connects the labels, button and icon of the two tooltip windows to their view models. The base
 * bindings run first in both.
 */
#include "game/ui/TooltipView.h"

namespace Tarsk::Views {

void TooltipView::CreateBindings() {
    TarskWindow::CreateBindings();
    Bind().Text(title, viewModel->Title());
    Bind().Text(description, viewModel->Description());
    Bind().TarskButtonClick(button, viewModel->HideCommand());
}

// This class does not derive from TooltipView, so the three shared bindings are repeated here; a
// change to one usually belongs in both.
void TooltipAndIconView::CreateBindings() {
    TarskWindow::CreateBindings();
    Bind().Text(title, viewModel->Title());
    Bind().Text(description, viewModel->Description());
    Bind().TarskButtonClick(button, viewModel->HideCommand());
    Bind().AddressableImage(icon, viewModel->Icon());
}

} // namespace Tarsk::Views

// The stored fields of TooltipView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::TooltipView, TarskWindow<ViewModels::TooltipViewModel>, title, description,
                             button)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::TooltipAndIconView, TarskWindow<ViewModels::TooltipAndIconViewModel>,
                             title, description, button, icon)
