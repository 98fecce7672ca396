/*
 * Gives hunt tests a minimal context, settings whose controller type is fixed at construction, and
 * a one-action input asset; saving and toggling do nothing and both mutes read false.
 */
#include "minigame/tests/support/LocationFixture.h"

namespace Tarsk::Minigame::Testing {

void GroundContext::AddSignals() {}

void GroundContext::AddSystems() {
    // An unset addSystems adds nothing; without the check, calling the empty function would throw
    // std::bad_function_call.
    if (addSystems) addSystems(*this);
}

FakeSettingsSystem::FakeSettingsSystem(Model::ControllerType type) {
    Model::PlayerSettings settings;
    settings.controllerType = type;
    // PlayerSettings() hands out this one model on each call, so changes made through it persist.
    model = std::make_shared<Model::PlayerSettingsModel>(settings);
}

std::shared_ptr<Model::IPlayerSettingsModel> FakeSettingsSystem::PlayerSettings() const {
    return model;
}

void FakeSettingsSystem::Save() {}

void FakeSettingsSystem::ToggleAudio() {}

void FakeSettingsSystem::ToggleMusic() {}

bool FakeSettingsSystem::GetIsAudioMuted() const {
    return false;
}

bool FakeSettingsSystem::GetIsMusicMuted() const {
    return false;
}

Engine::Ref<Engine::InputActionAsset> LookAsset() {
    auto asset = Engine::Object::Create<Engine::InputActionAsset>();
    Engine::InputActionDefinition look;
    look.name = "Look";
    look.type = Engine::InputActionType::Value;
    look.bindings = {"<KTVRVirtualDevice>/look"};
    asset->maps.push_back(Engine::InputActionMap{"Hunt", {look}});
    return asset;
}

} // namespace Tarsk::Minigame::Testing
