/*
 * Declares doubles that tests hand to displays in place of the real systems. Each class implements
 * one system interface and keeps its state in public members: a test fills the inputs, such as
 * texts or player, runs the display, then reads the recordings. Nothing here empties a recording,
 * so a test that reuses an object sees earlier entries too unless it clears them itself.
 */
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
Engine::Ref<StateSwitch> MakeSwitch(std::initializer_list<const char*> states,
                                    const Engine::Ref<Engine::Transform>& parent = {});

// The current state's name, or a fixed marker when the switch has none.
std::string StateOf(const Engine::Ref<StateSwitch>& s);

// Notes one-shot and ambient sounds; mute settings and transitions pass without a trace, while
// SetWeight and Reset throw std::logic_error.
class RecordingAudio : public Systems::System, public virtual Systems::IAudioSystem {
public:
    // Kept apart from ambients, so the order between a one-shot and an ambient sound cannot be
    // read back.
    std::vector<Engine::Ref<Architecture::SO::AudioEvent>> played;
    std::vector<Code::Audio::AmbientAudio> ambients;
    void ApplyMuteSettings() override;
    void PlayOneShot(const Engine::Ref<Architecture::SO::AudioEvent>& e) override;
    void PlayAmbient(Code::Audio::AmbientAudio ambient) override;
    Systems::AudioSystem& SetWeight(SnapshotName, float) override;
    Systems::AudioSystem& Reset() override;
    void Transition(float) override;
};

// Notes each call by its method name in one shared list, so a test can check the order across
// different methods, for example "WindowInvoked" before "UiElementClose".
class RecordingFacade : public Systems::System, public virtual Systems::IAudioFacade {
public:
    // Holds names only; arguments are not kept.
    std::vector<std::string> calls;
    void PlayUiEvent(int) override;
    void WindowInvoked() override;
    void UiElementSelected() override;
    void UiElementEquipped() override;
    void UiElementUnequip() override;
    void UiElementUpgraded() override;
    void UiElementClose() override;
    void TraitRoll() override;
    void TraitRolled(Model::WeaponTraitLevel) override;
    void BadgeAchieved() override;
};

// Texts by key; a key it does not know reads as "?" and the key.
class FixedLockit : public Systems::System, public virtual Systems::ILockitSystem {
public:
    // Read at each GetLockit call, so an entry changed midway applies from the next lookup, while
    // strings already returned stay as they were. Keys must match exactly, including case.
    std::map<std::string, std::string> texts;
    std::string Language() const override;
    std::string GetLockit(const std::optional<std::string>& id) const override;
    // Returns the text unchanged, with no placeholders filled in; an absent text becomes an empty
    // string.
    std::string ProcessText(const std::optional<std::string>& text) const override;
    Engine::Task<> Load(std::string, std::string) override;
};

// Holds a player model and notes the prey records it is given.
class RecordingPlayerSystem : public Systems::System, public virtual Systems::IPlayerSystem {
public:
    // Null until a test assigns it or calls Load; Player() shares ownership of this same object.
    std::shared_ptr<Model::IPlayerModel> player;
    // Non-owning pointers, one for each UpdatePreyRecords call, so a model passed twice appears
    // twice. Compare addresses to check which model was passed; dereference only while it is
    // alive.
    std::vector<const Model::PreyScoreModel*> records;

    std::shared_ptr<Model::IPlayerModel> Player() const override;
    void Load(std::shared_ptr<Model::IPlayerModel> model) override;
    Engine::Task<> ChangeName(std::string) override;
    Engine::Task<std::string> RandomizeName() override;
    Engine::Task<> ChangeAvatar(std::string) override;
    void OpenProfile() override;
    std::shared_ptr<Model::IWeaponModel> GetWeaponForLocation(const Model::LocationModel&) const override;
    std::shared_ptr<Model::IWeaponModel> GetWeaponForLocation(const std::string&) const override;
    std::shared_ptr<Model::IWeaponModel> GetWeaponModel(const std::string&) const override;
    void UnlockTrait(const std::string&, const std::string&, const std::string&, float) override;
    // A fixed 1, which does not follow the model held in player.
    int GetPlayerLevel() const override;
    void UpdatePreyRecords(const Model::PreyScoreModel& preyScoreModel) override;
    // This and the other Add methods ignore their amounts, so neither the player model nor any
    // recording shows that they were called.
    void AddSoftCurrency(int) override;
    void AddHardCurrency(int) override;
    void AddPreyToken(const std::string&, int) override;
    void AddWeaponToken(const std::string&, int) override;
    int GetWeaponTokenAmount(const std::optional<std::string>&) const override;
};

} // namespace Tarsk::Minigame::Testing
