/*
 * Ties the serialised widgets of one buff element to its view model, after the base class has made
 * its own bindings.
 */
#include "game/ui/BuffElementView.h"

namespace Tarsk::Views {

void BuffElementView::CreateBindings() {
    TarskViewElement::CreateBindings();
    Bind().Text(amountText, viewModel->Amount());
    Bind().AddressableImage(icon, viewModel->Icon());
    // The element's own buff model travels boxed as the command's argument, which is what the
    // click handler receives.
    Bind().ButtonClick(button, viewModel->Clicked(), ZEV::Base::Boxed(viewModel->Model()));
    Bind().StateSwitch(state, viewModel->State());
    Bind().Tooltip(tooltip, viewModel->TooltipCommand());
}

} // namespace Tarsk::Views

// The stored fields of BuffElementView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::BuffElementView, Engine::UIBehaviour, amountText, icon, state, button,
                             tooltip)
