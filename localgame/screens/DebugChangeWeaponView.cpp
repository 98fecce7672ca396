/*
 * Builds the weapon picker's window in code and ties its row layout to the view model's list.
 * CreateTemplate assembles the scene objects and fills in the layout and row template;
 * CreateBindings later relies on both. CreateRowLayout is static and uses no view state.
 */
#include "localgame/screens/DebugChangeWeaponView.h"

#include "engine/ui/Image.h"
#include "game/ui/TarskButtonWrapper.h"
#include "ui/layouts/RecycleLayout.h"
#include "ui/layouts/UniformListAdapter.h"
#include "ui/layouts/VerticalRecycleLayoutGenerator.h"

namespace Tarsk::Views {

std::shared_ptr<ZEV::Layouts::Adapter> DebugChangeWeaponView::CreateWeaponAdapter() const {
    // An adapter is made for the list as it is at this moment, which is why a replaced list needs
    // a new adapter.
    return std::make_shared<ZEV::Layouts::UniformListAdapter<std::shared_ptr<ViewModels::DebugWeaponElementViewModel>>>(
        elementTemplate->sceneObject(), viewModel->Weapons()->Value(), false);
}

void DebugChangeWeaponView::CreateBindings() {
    TarskWindow<ViewModels::DebugChangeWeaponViewModel>::CreateBindings();
    Bind().Layout(layout, [this] { return CreateWeaponAdapter(); })->ListenForChange(viewModel->Weapons());
}

Engine::Ref<ZEV::Layouts::DynamicLayout> DebugChangeWeaponView::CreateRowLayout(const Engine::Ref<Engine::Transform>& parent) {
    auto viewport = Engine::SceneObject::CreateUI("Viewport", parent);
    viewport->rectTransform()->SetSizeDelta({400, 800});
    auto rows = Engine::SceneObject::CreateUI("Rows", viewport->transform());
    auto rect = rows->rectTransform();
    // Both anchors and the pivot sit at (0, 1), which pins the rows to the viewport's top left
    // corner. As the anchors coincide, the size delta is the whole size, 400 by 800 like the
    // viewport.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({400, 800});
    rows->AddComponent<ZEV::Layouts::VerticalRecycleLayoutGenerator>();
    auto layout = rows->AddComponent<ZEV::Layouts::RecycleLayout>();
    layout->SetCreateAllElements(true);
    return layout;
}

Engine::Ref<Engine::SceneObject> DebugChangeWeaponView::CreateTemplate() {
    auto window = Engine::SceneObject::CreateUI("DebugChangeWeapon");
    // Inactive until the button, layout and row template are assigned, so the window is not active
    // with its references half filled.
    window->SetActive(false);
    auto view = window->AddComponent<DebugChangeWeaponView>();
    const auto root = window->transform();
    auto back = Engine::SceneObject::CreateUI("Back", root)->AddComponent<TarskButtonWrapper>();
    auto button = Engine::SceneObject::CreateUI("Button", back->transform());
    button->AddComponent<Engine::Image>();
    back->view = button->AddComponent<TarskButton>();
    view->backButton = back;
    view->layout = CreateRowLayout(root);
    // The row template hangs under the window root, not under "Rows", so it does not take a place
    // in the column.
    view->elementTemplate = DebugWeaponElementView::CreateTemplate(root);
    window->SetActive(true);
    return window;
}

} // namespace Tarsk::Views

// The stored fields of DebugChangeWeaponView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::DebugChangeWeaponView, TarskWindow<ViewModels::DebugChangeWeaponViewModel>,
                             layout, elementTemplate)
