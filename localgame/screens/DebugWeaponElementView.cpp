#include "localgame/screens/DebugWeaponElementView.h"

#include <string>
#include <vector>

#include "engine/ui/Image.h"

namespace Tarsk::Views {

void DebugWeaponElementView::CreateBindings() {
    TarskViewElement::CreateBindings();
    Bind().Text(idText, viewModel->IdText());
    Bind().StateSwitch(Engine::Ref<ZEV::StateSwitch::StateSwitch<>>(isChosenStateSwitch), viewModel->IsChosenStateSwitch());
    Bind().TarskButtonClick(button, viewModel->SetClicked());
}

Engine::Ref<DebugWeaponElementView> DebugWeaponElementView::CreateTemplate(const Engine::Ref<Engine::Transform>& parent) {
    auto row = Engine::SceneObject::CreateUI("WeaponRow", parent);
    row->SetActive(false);
    row->rectTransform()->SetSizeDelta({400, 80});
    auto view = row->AddComponent<DebugWeaponElementView>();
    view->idText = Engine::SceneObject::CreateUI("Id", row->transform())->AddComponent<Engine::TextLabel>();
    auto chosen = Engine::SceneObject::CreateUI("Chosen", row->transform())->AddComponent<StateSwitch::TarskStateSwitch>();
    chosen->data.states = ZEV::Base::SerializableList<std::string>(std::vector<std::string>{"on", "off"});
    view->isChosenStateSwitch = chosen;
    row->AddComponent<Engine::Image>();
    view->button = row->AddComponent<TarskButton>();
    return view;
}

} // namespace Tarsk::Views
