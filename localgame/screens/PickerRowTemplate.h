#pragma once
// The row template the two debug pickers share: an inactive 400x80 row under the parent holding the
// row's view, a label, a switch with the states "on" and "off", an image and a button.
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"

namespace Tarsk::Views {

template <class View>
Engine::Ref<View> CreatePickerRow(const std::string& rowName, const std::string& labelName,
                                  Engine::Ref<Engine::TextLabel> View::*label, const Engine::Ref<Engine::Transform>& parent) {
    auto row = Engine::SceneObject::CreateUI(rowName, parent);
    row->SetActive(false);
    row->rectTransform()->SetSizeDelta({400, 80});
    auto view = row->AddComponent<View>();
    (*view).*label = Engine::SceneObject::CreateUI(labelName, row->transform())->template AddComponent<Engine::TextLabel>();
    auto chosen = Engine::SceneObject::CreateUI("Chosen", row->transform())->template AddComponent<StateSwitch::TarskStateSwitch>();
    chosen->data.states = ZEV::Base::SerializableList<std::string>(std::vector<std::string>{"on", "off"});
    view->isChosenStateSwitch = chosen;
    row->template AddComponent<Engine::Image>();
    view->button = row->template AddComponent<TarskButton>();
    return view;
}

} // namespace Tarsk::Views
