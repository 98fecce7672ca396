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
    void AddSignals() override;
    void AddSystems() override;
};

class FakeSettingsSystem : public Systems::ISettingsSystem {
public:
    explicit FakeSettingsSystem(Model::ControllerType type);
    std::shared_ptr<Model::IPlayerSettingsModel> PlayerSettings() const override;
    void Save() override;
    void ToggleAudio() override;
    void ToggleMusic() override;
    bool GetIsAudioMuted() const override;
    bool GetIsMusicMuted() const override;

private:
    std::shared_ptr<Model::PlayerSettingsModel> model;
};

// An asset with "Hunt/Look" bound to the virtual device's look control.
Engine::Ref<Engine::InputActionAsset> LookAsset();

// Steps frames until the task ends; fails the test when it does not.
template <class T>
void Await(const Engine::Task<T>& task, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) Engine::Application::Step(1.0f / 60);
    ASSERT_TRUE(task.IsCompleted());
}

} // namespace Tarsk::Minigame::Testing
