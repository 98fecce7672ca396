#include "localgame/screens/PreysGroupIndexElementView.h"

#include <string>
#include <vector>

#include "engine/ui/Image.h"

namespace Tarsk::Views {

void PreysGroupIndexElementView::CreateBindings() {
    TarskViewElement::CreateBindings();
    Bind().Text(valueText, viewModel->ValueText());
    Bind().StateSwitch(Engine::Ref<ZEV::StateSwitch::StateSwitch<>>(isChosenStateSwitch), viewModel->IsChosenStateSwitch());
    Bind().TarskButtonClick(button, viewModel->SetClicked());
}

Engine::Ref<PreysGroupIndexElementView> PreysGroupIndexElementView::CreateTemplate(
    const Engine::Ref<Engine::Transform>& parent) {
    auto row = Engine::SceneObject::CreateUI("WaveRow", parent);
    row->SetActive(false);
    row->rectTransform()->SetSizeDelta({400, 80});
    auto view = row->AddComponent<PreysGroupIndexElementView>();
    view->valueText = Engine::SceneObject::CreateUI("Value", row->transform())->AddComponent<Engine::TextLabel>();
    auto chosen = Engine::SceneObject::CreateUI("Chosen", row->transform())->AddComponent<StateSwitch::TarskStateSwitch>();
    chosen->data.states = ZEV::Base::SerializableList<std::string>(std::vector<std::string>{"on", "off"});
    view->isChosenStateSwitch = chosen;
    row->AddComponent<Engine::Image>();
    view->button = row->AddComponent<TarskButton>();
    return view;
}

} // namespace Tarsk::Views
