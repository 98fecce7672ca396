#pragma once
// A screen-space canvas with a raycaster and an event system, buttons with a three-state switch, and a
// command that records what it was fired with.
#include <memory>
#include <string>
#include <vector>

#include "core/base/Boxed.h"
#include "core/base/ICommand.h"
#include "engine/app/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"

namespace Tarsk::Testing {

// Records each firing; fails its run with `failure` when one is set.
struct RecordingCommand : ZEV::Base::ICommand<> {
    Engine::Task<> Fire(const ZEV::Base::Boxed& data) override {
        fired.push_back(data);
        if (failure) return Engine::Task<>::FromException(failure);
        return Engine::Task<>::CompletedTask();
    }
    bool CanFire() const override { return true; }
    bool IsBlocking() const override { return false; }
    std::vector<ZEV::Base::Boxed> fired;
    std::exception_ptr failure;
};

class UiTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::SetResolution(800, 600);
        auto canvasObject = Engine::SceneObject::CreateUI("canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvasObject->AddComponent<Engine::GraphicRaycaster>();
        events = Engine::SceneObject::Create("events")->AddComponent<Engine::EventSystem>();
    }

    // An object with an image of 200 x 200 centred on the screen (at (400, 300)).
    Engine::Ref<Engine::SceneObject> Panel(const std::string& name, Engine::Ref<Engine::Transform> parent = {}) {
        auto object = Engine::SceneObject::CreateUI(name, parent ? parent : canvas->transform());
        object->rectTransform()->SetSizeDelta({200, 200});
        object->AddComponent<Engine::Image>();
        return object;
    }

    // A switch of the states "normal", "pressed" and "disabled" on the object, authored while it is
    // inactive, as a template carries it.
    static Engine::Ref<Views::StateSwitch::TarskStateSwitch> ThreeStateSwitch(const Engine::Ref<Engine::SceneObject>& object) {
        auto stateSwitch = object->AddComponent<Views::StateSwitch::TarskStateSwitch>();
        stateSwitch->data.states = ZEV::Base::SerializableList<std::string>({"normal", "pressed", "disabled"});
        stateSwitch->data.isNewVersion = true;
        return stateSwitch;
    }

    // A button of type T with a three-state switch (none with withSwitch false), under `parent`.
    template <class T = Views::TarskButton>
    Engine::Ref<T> Button(bool withSwitch = true, Engine::Ref<Engine::Transform> parent = {}) {
        auto object = Panel("button", parent);
        object->SetActive(false);
        auto button = object->AddComponent<T>();
        if (withSwitch) {
            button->stateSwitch = ThreeStateSwitch(object);
            button->normalState = "normal";
            button->pressedState = "pressed";
            button->disabledState = "disabled";
        }
        object->SetActive(true);
        return button;
    }

    static std::string Shown(const Engine::Ref<Views::TarskButton>& button) {
        return button->stateSwitch->CurrentState().value_or("<none>");
    }

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::EventSystem> events;
    const Engine::Vector2 centre{400, 300};
};

} // namespace Tarsk::Testing
