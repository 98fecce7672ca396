#pragma once
// The pieces the metagame's window templates are built from in code: each screen's factory makes its
// window's object tree with the fields its views expect set, under the field names, and every state
// switch with exactly its states. A factory is registered under the window's asset address (the base
// name and the template extension); the metagame conductor registers them.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskButton.h"
#include "game/ui/ImageProgressBar.h"
#include "game/ui/TarskButtonWrapper.h"
#include "game/ui/TarskStateSwitch.h"
#include "ui/layouts/UnityLayoutWrapper.h"

namespace Tarsk::Views::Templates {

inline std::string Address(std::string_view baseName) {
    std::string address(baseName);
    address += Engine::Assets::templateExtension;
    return address;
}

inline Engine::Ref<Engine::SceneObject> Child(const char* name, const Engine::Ref<Engine::Transform>& parent) {
    return Engine::SceneObject::CreateUI(name, parent);
}

inline Engine::Ref<Engine::TextLabel> Text(const char* name, const Engine::Ref<Engine::Transform>& parent) {
    return Child(name, parent)->AddComponent<Engine::TextLabel>();
}

inline Engine::Ref<Engine::Image> Picture(const char* name, const Engine::Ref<Engine::Transform>& parent) {
    return Child(name, parent)->AddComponent<Engine::Image>();
}

inline Engine::Ref<StateSwitch::TarskStateSwitch> Switch(const char* name, std::vector<std::string> states,
                                                         const Engine::Ref<Engine::Transform>& parent) {
    auto stateSwitch = Child(name, parent)->AddComponent<StateSwitch::TarskStateSwitch>();
    stateSwitch->data.states = ZEV::Base::SerializableList<std::string>(std::move(states));
    return stateSwitch;
}

// A progress bar that fills its own picture.
inline Engine::Ref<ZEV::MVVM::ProgressBar> Bar(const char* name, const Engine::Ref<Engine::Transform>& parent) {
    auto object = Child(name, parent);
    auto bar = object->AddComponent<ZEV::MVVM::ImageProgressBar>();
    bar->image = object->AddComponent<Engine::Image>();
    return bar;
}

// An object whose children the engine's layout group of that kind places, behind a dynamic layout.
template <class TGroup>
Engine::Ref<Engine::SceneObject> LaidOut(const char* name, const Engine::Ref<Engine::Transform>& parent) {
    auto object = Child(name, parent);
    object->template AddComponent<TGroup>();
    object->template AddComponent<ZEV::Layouts::UnityLayoutWrapper>();
    return object;
}

inline Engine::Ref<TarskButton> GameButton(const char* name, const Engine::Ref<Engine::Transform>& parent) {
    auto object = Child(name, parent);
    object->AddComponent<Engine::Image>();
    return object->AddComponent<TarskButton>();
}

inline Engine::Ref<Engine::Button> PlainButton(const char* name, const Engine::Ref<Engine::Transform>& parent) {
    auto object = Child(name, parent);
    object->AddComponent<Engine::Image>();
    return object->AddComponent<Engine::Button>();
}

inline Engine::Ref<TarskButtonWrapper> ButtonHolder(const char* name, const Engine::Ref<Engine::Transform>& parent) {
    auto button = GameButton(name, parent);
    auto holder = button->sceneObject()->AddComponent<TarskButtonWrapper>();
    holder->view = button;
    return holder;
}

// A holder object with the wrapper and, below it, the object of the view it holds; the view is
// returned for its fields to be filled.
template <class TWrapper, class TView>
Engine::Ref<TView> Held(const char* name, const Engine::Ref<Engine::Transform>& parent, Engine::Ref<TWrapper>& wrapper) {
    auto holder = Child(name, parent);
    wrapper = holder->template AddComponent<TWrapper>();
    auto view = Child("View", holder->transform())->template AddComponent<TView>();
    wrapper->view = view;
    return view;
}

} // namespace Tarsk::Views::Templates
