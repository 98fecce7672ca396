#pragma once
// Test support for the hunt's ground: a context whose systems a test adds, a settings system with a
// chosen controller type, the look action bound to the virtual device, and task stepping.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/input/InputActionAsset.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Task.h"
#include "engine/testing/EngineTest.h"
#include "game/context/Context.h"
#include "game/context/ISettingsSystem.h"
#include "game/input/KTVRVirtualDevice.h"
#include "game/player/PlayerSettingsModel.h"

namespace Tarsk::Minigame::Testing {

// A context whose systems come from addSystems at creation.
class GroundContext : public Context {
public:
    std::function<void(GroundContext&)> addSystems;

protected:
    void AddSignals() override {}
    void AddSystems() override {
        if (addSystems) addSystems(*this);
    }
};

class FakeSettingsSystem : public Systems::ISettingsSystem {
public:
    explicit FakeSettingsSystem(Model::ControllerType type) {
        Model::PlayerSettings settings;
        settings.controllerType = type;
        model = std::make_shared<Model::PlayerSettingsModel>(settings);
    }
    std::shared_ptr<Model::IPlayerSettingsModel> PlayerSettings() const override { return model; }
    void Save() override {}
    void ToggleAudio() override {}
    void ToggleMusic() override {}
    bool GetIsAudioMuted() const override { return false; }
    bool GetIsMusicMuted() const override { return false; }

private:
    std::shared_ptr<Model::PlayerSettingsModel> model;
};

// An asset with "Hunt/Look" bound to the virtual device's look control.
inline Engine::Ref<Engine::InputActionAsset> LookAsset() {
    auto asset = Engine::Object::Create<Engine::InputActionAsset>();
    Engine::InputActionDefinition look;
    look.name = "Look";
    look.type = Engine::InputActionType::Value;
    look.bindings = {"<KTVRVirtualDevice>/look"};
    asset->maps.push_back(Engine::InputActionMap{"Hunt", {look}});
    return asset;
}

// Steps frames until the task ends; fails the test when it does not.
template <class T>
void Await(const Engine::Task<T>& task, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) Engine::Application::Step(1.0f / 60);
    ASSERT_TRUE(task.IsCompleted());
}

} // namespace Tarsk::Minigame::Testing
