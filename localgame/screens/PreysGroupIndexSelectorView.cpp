/*
 * Assembles the wave picker's window and ties it to its view model. CreateTemplate builds the
 * object tree and fills the view's three fields; CreateBindings then reads those fields, so they
 * have to be set before it runs. CreateAdapter is reached through the layout binding, which calls
 * it to turn the view model's rows into row objects.
 */
#include "localgame/screens/PreysGroupIndexSelectorView.h"

#include "engine/ui/Image.h"
#include "localgame/screens/DebugChangeWeaponView.h"
#include "ui/layouts/UniformListAdapter.h"

namespace Tarsk::Views {

std::shared_ptr<ZEV::Layouts::Adapter> PreysGroupIndexSelectorView::CreateAdapter() const {
    // Value() is read when the adapter is made and not observed, so this adapter is built from the
    // rows of that moment.
    return std::make_shared<ZEV::Layouts::UniformListAdapter<std::shared_ptr<ViewModels::PreysGroupIndexElementViewModel>>>(
        elementTemplate->sceneObject(), viewModel->Indexes()->Value(), false);
}

void PreysGroupIndexSelectorView::CreateBindings() {
    TarskWindow<ViewModels::PreysGroupIndexSelectorViewModel>::CreateBindings();
    // The lambda holds a plain pointer to the view, so the binding must not outlive it.
    Bind().Layout(layout, [this] { return CreateAdapter(); });
    Bind().TarskButtonClick(okButton, viewModel->GoBack());
}

Engine::Ref<Engine::SceneObject> PreysGroupIndexSelectorView::CreateTemplate() {
    auto window = Engine::SceneObject::CreateUI("ZombieGroupSizeSelector");
    // The window stays inactive while its parts are added, so the view is not switched on before
    // all three of its fields are set.
    window->SetActive(false);
    auto view = window->AddComponent<PreysGroupIndexSelectorView>();
    const auto root = window->transform();
    view->layout = DebugChangeWeaponView::CreateRowLayout(root);
    view->elementTemplate = PreysGroupIndexElementView::CreateTemplate(root);
    auto ok = Engine::SceneObject::CreateUI("OkButton", root);
    ok->AddComponent<Engine::Image>();
    view->okButton = ok->AddComponent<TarskButton>();
    window->SetActive(true);
    return window;
}

} // namespace Tarsk::Views

// The stored fields of PreysGroupIndexSelectorView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::PreysGroupIndexSelectorView,
                             TarskWindow<ViewModels::PreysGroupIndexSelectorViewModel>, layout, elementTemplate,
                             okButton)
