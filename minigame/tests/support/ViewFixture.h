#pragma once
// Test support for the hunt's displays: state switches with their states, an audio system and a
// user-interface sound front that note what they play.
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/SerializableList.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/IAudioFacade.h"
#include "game/audio/IAudioSystem.h"
#include "game/context/ILockitSystem.h"
#include "game/context/System.h"
#include "game/player/IPlayerSystem.h"
#include "game/ui/TarskStateSwitch.h"

namespace Tarsk::Minigame::Testing {

using StateSwitch = Views::StateSwitch::TarskStateSwitch;

// A switch with the given states on a child of `parent` (a new root without one).
inline Engine::Ref<StateSwitch> MakeSwitch(std::initializer_list<const char*> states,
                                           const Engine::Ref<Engine::Transform>& parent = {}) {
    auto object = Engine::SceneObject::Create("Switch", parent);
    auto s = object->AddComponent<StateSwitch>();
    std::vector<std::string> names(states.begin(), states.end());
    s->data.states = ZEV::Base::SerializableList<std::string>(names);
    return s;
}

inline std::string StateOf(const Engine::Ref<StateSwitch>& s) { return s->CurrentState().value_or("<none>"); }

class RecordingAudio : public Systems::System, public virtual Systems::IAudioSystem {
public:
    std::vector<Engine::Ref<Architecture::SO::AudioEvent>> played;
    std::vector<Code::Audio::AmbientAudio> ambients;
    void ApplyMuteSettings() override {}
    void PlayOneShot(const Engine::Ref<Architecture::SO::AudioEvent>& e) override { played.push_back(e); }
    void PlayAmbient(Code::Audio::AmbientAudio ambient) override { ambients.push_back(ambient); }
    Systems::AudioSystem& SetWeight(SnapshotName, float) override { throw std::logic_error("unused"); }
    Systems::AudioSystem& Reset() override { throw std::logic_error("unused"); }
    void Transition(float) override {}
};

class RecordingFacade : public Systems::System, public virtual Systems::IAudioFacade {
public:
    std::vector<std::string> calls;
    void PlayUiEvent(int) override { calls.push_back("PlayUiEvent"); }
    void WindowInvoked() override { calls.push_back("WindowInvoked"); }
    void UiElementSelected() override { calls.push_back("UiElementSelected"); }
    void UiElementEquipped() override { calls.push_back("UiElementEquipped"); }
    void UiElementUnequip() override { calls.push_back("UiElementUnequip"); }
    void UiElementUpgraded() override { calls.push_back("UiElementUpgraded"); }
    void UiElementClose() override { calls.push_back("UiElementClose"); }
    void TraitRoll() override { calls.push_back("TraitRoll"); }
    void TraitRolled(Model::WeaponTraitLevel) override { calls.push_back("TraitRolled"); }
    void BadgeAchieved() override { calls.push_back("BadgeAchieved"); }
};

// Texts by key; a key it does not know reads as "?" and the key.
class FixedLockit : public Systems::System, public virtual Systems::ILockitSystem {
public:
    std::map<std::string, std::string> texts;
    std::string Language() const override { return "en"; }
    std::string GetLockit(const std::optional<std::string>& id) const override {
        auto found = texts.find(id.value_or(""));
        return found != texts.end() ? found->second : "?" + id.value_or("");
    }
    std::string ProcessText(const std::optional<std::string>& text) const override { return text.value_or(""); }
    Engine::Task<> Load(std::string, std::string) override { return {}; }
};

// Holds a player model and notes the prey records it is given.
class RecordingPlayerSystem : public Systems::System, public virtual Systems::IPlayerSystem {
public:
    std::shared_ptr<Model::IPlayerModel> player;
    std::vector<const Model::PreyScoreModel*> records;

    std::shared_ptr<Model::IPlayerModel> Player() const override { return player; }
    void Load(std::shared_ptr<Model::IPlayerModel> model) override { player = std::move(model); }
    Engine::Task<> ChangeName(std::string) override { return {}; }
    Engine::Task<std::string> RandomizeName() override { return Engine::Task<std::string>::FromResult(""); }
    Engine::Task<> ChangeAvatar(std::string) override { return {}; }
    void OpenProfile() override {}
    std::shared_ptr<Model::IWeaponModel> GetWeaponForLocation(const Model::LocationModel&) const override {
        return nullptr;
    }
    std::shared_ptr<Model::IWeaponModel> GetWeaponForLocation(const std::string&) const override { return nullptr; }
    std::shared_ptr<Model::IWeaponModel> GetWeaponModel(const std::string&) const override { return nullptr; }
    void UnlockTrait(const std::string&, const std::string&, const std::string&, float) override {}
    int GetPlayerLevel() const override { return 1; }
    void UpdatePreyRecords(const Model::PreyScoreModel& preyScoreModel) override { records.push_back(&preyScoreModel); }
    void AddSoftCurrency(int) override {}
    void AddHardCurrency(int) override {}
    void AddPreyToken(const std::string&, int) override {}
    void AddWeaponToken(const std::string&, int) override {}
    int GetWeaponTokenAmount(const std::optional<std::string>&) const override { return 0; }
};

} // namespace Tarsk::Minigame::Testing
