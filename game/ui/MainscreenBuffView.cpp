/*
 * Hands the serialised element views and the view model's elements to a single list binding.
 */
#include "game/ui/MainscreenBuffView.h"

namespace Tarsk::Views {

void MainscreenBuffView::CreateBindings() {
    TarskViewElement::CreateBindings();
    // The binding gets a copy of the vector, so later changes to powerups do not reach it.
    Bind().ViewList(std::make_shared<std::vector<Engine::Ref<BuffElementView>>>(powerups),
                    viewModel->BuffViewModels());
}

} // namespace Tarsk::Views

// The stored fields of MainscreenBuffView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::MainscreenBuffView, Engine::UIBehaviour, powerups)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::MainscreenBuffViewWrapper, ViewWrapper<MainscreenBuffView>)
