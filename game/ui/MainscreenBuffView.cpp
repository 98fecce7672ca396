#include "game/ui/MainscreenBuffView.h"

namespace Tarsk::Views {

void MainscreenBuffView::CreateBindings() {
    TarskViewElement::CreateBindings();
    Bind().ViewList(std::make_shared<std::vector<Engine::Ref<BuffElementView>>>(powerups),
                    viewModel->BuffViewModels());
}

} // namespace Tarsk::Views
