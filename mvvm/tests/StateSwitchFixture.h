#pragma once
// Builders for state switch tests: literal holders, parameters with values per real state, animation
// entries, and a panel with a switch and one child target named "icon".
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "mvvm/stateswitch/DefaultStateSwitch.h"

namespace ZEV::StateSwitch::Testing {

template <class T>
Base::ValueFromRepository<T> Literal(T value) {
    Base::ValueFromRepository<T> holder;
    holder.SetValue(std::move(value));
    return holder;
}

template <class T>
Base::ValueFromRepository<T> FromLibrary(std::string name) {
    Base::ValueFromRepository<T> holder;
    holder.useValueFromLibrary = true;
    holder.idFromLibrary = std::move(name);
    return holder;
}

// A parameter of kind P on `target` with a fallback and a value per key.
template <class P, class V>
P MakeParameter(std::string target, V fallback, std::vector<std::pair<std::string, V>> values) {
    P parameter;
    parameter.targetName = std::move(target);
    parameter.defaultValue = Literal<V>(std::move(fallback));
    for (auto& [key, value] : values) parameter.values.Set(key, Literal<V>(std::move(value)));
    return parameter;
}

inline StateAnimation Animation(std::string from, std::string to, float time,
                                Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1)) {
    StateAnimation animation;
    animation.initialState = std::move(from);
    animation.targetState = std::move(to);
    animation.time = Literal(time);
    animation.curve = Literal(std::move(curve));
    return animation;
}

class SwitchTest : public Engine::Testing::EngineTest {
protected:
    // Authors the switch on an inactive panel, then activates it so the switch initialises as loaded.
    Engine::Ref<DefaultStateSwitch> Build(std::vector<std::string> states,
                                          const std::function<void(DefaultStateSwitchData&)>& author) {
        panel = Engine::SceneObject::CreateUI("Panel");
        panel->SetActive(false);
        icon = Engine::SceneObject::CreateUI("Icon", panel->transform());
        stateSwitch = panel->AddComponent<DefaultStateSwitch>();
        auto& data = stateSwitch->data;
        data.states = Base::SerializableList<std::string>(states);
        data.isNewVersion = true;
        data.targetLibrary.data.Set("icon", icon);
        author(data);
        panel->SetActive(true);
        return stateSwitch;
    }

    Engine::Vector3 IconPosition() const { return icon->transform()->localPosition(); }

    Engine::Ref<Engine::SceneObject> panel;
    Engine::Ref<Engine::SceneObject> icon;
    Engine::Ref<DefaultStateSwitch> stateSwitch;
};

} // namespace ZEV::StateSwitch::Testing
