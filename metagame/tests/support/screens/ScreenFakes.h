#pragma once
// Stand-ins the screen tests put in the metagame context:
// - RecordingConnectionSystem notes the starts and stops of the connection check;
// - RecordingLockit answers "[key]" for every key and records the keys asked, in order;
// - RecordingAudioSystem writes its mixer and ambience calls into a trace instead of playing;
// - FakeWeaponSystem says which weapons have a trait the player can afford, and opens the weapons
//   feature at a player level;
// - FakeLocationSystem has one equipped location;
// - ScriptedPhase and ScriptedLauncher: hunts whose one phase the test drives (finish, respawn, fail)
//   on flows of a hunt context of their own, whose hunt window does not replace the test's windows.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "game/audio/AudioSystem.h"
#include "game/context/ILockitSystem.h"
#include "game/context/System.h"
#include "game/player/IPlayerSystem.h"
#include "game/player/LocationModel.h"
#include "game/context/Pool.h"
#include "metagame/connection/ConnectionSystem.h"
#include "metagame/systems/ILocationSystem.h"
#include "metagame/systems/IWeaponSystem.h"
#include "minigame/flow/BarrierModel.h"
#include "minigame/flow/IMinigameLauncher.h"
#include "minigame/flow/IMinigamePhase.h"
#include "minigame/flow/MinigameFlow.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/PreyBlackboard.h"
#include "minigame/prey/BarrierController.h"

namespace Tarsk::Testing {

// Notes whether the periodic connection check runs, and every start and stop.
class RecordingConnectionSystem : public Systems::ConnectionSystem {
public:
    using ConnectionSystem::ConnectionSystem;
    bool checking = false;
    std::vector<std::string> checks;

    void StartConnectionCheck() override;
    void StopConnectionCheck() override;
};

class RecordingLockit : public Systems::System, public virtual Systems::ILockitSystem {
public:
    mutable std::vector<std::string> asked;

    std::string Language() const override;
    std::string GetLockit(const std::optional<std::string>& id) const override;
    std::string ProcessText(const std::optional<std::string>& text) const override;
    Engine::Task<> Load(std::string, std::string) override;
};

// Plays nothing; "ambient(n)", "reset", "weight(snapshot,value)" and "transition(seconds)" in order.
class RecordingAudioSystem : public Systems::AudioSystem {
public:
    explicit RecordingAudioSystem(Project::Settings::GameSettings& settings);
    std::vector<std::string> trace;

    void ApplyMuteSettings() override;
    void PlayOneShot(const Engine::Ref<Architecture::SO::AudioEvent>&) override;
    void PlayAmbient(Code::Audio::AmbientAudio location) override;
    Systems::AudioSystem& SetWeight(SnapshotName name, float weight) override;
    Systems::AudioSystem& Reset() override;
    void Transition(float timeToReach) override;

protected:
    Engine::Task<> InitImpl() override;

private:
    // Built in steps: GCC 12 warns falsely on a temporary plus a literal under the precompiled header.
    void Note(const char* call, const std::string& values);
};

class FakeWeaponSystem : public Systems::System, public virtual Systems::IWeaponSystem {
public:
    // Weapons (by id) with a trait the player can afford.
    std::set<std::string> affordable;
    // The player level at which the weapons feature opens.
    int featureLevel = 0;

    Engine::Task<bool> UnlockTrait(std::string, std::string, PreyId) override;
    Engine::Task<bool> RerollTrait(std::string, std::string, PreyId) override;
    void ClaimUnlockingRewards() override;
    bool IsFeatureUnlocked() const override;
    bool IsTraitUnlocked(const std::string&, const std::string&) const override;
    bool IsParentTraitUnlocked(const std::string&, const std::string&) const override;
    bool CanBeUnlocked(const std::string&, const std::string&) const override;
    bool TraitUnlockLevelReached(const std::string&, const std::string&) const override;
    bool IsTraitPreySpecific(const std::string&, const std::string&) const override;
    bool IsTraitPreySpecific(const TraitContent*) const override;
    bool HasAffordableTrait(const Model::IWeaponModel& weapon) const override;
    std::vector<PreyId> GetTraitUnlockTargetPreys(const std::string&, const std::string&) const override;
    PriceModel GetTraitUnlockPrice(const std::string&, const std::string&, const PreyId&) const override;
    PriceModel GetTraitRerollPrice(const std::string&, const std::string&, const PreyId&) const override;
    PriceModel GetTraitUnlockPriceWithoutPreyTokens(const std::string&, const std::string&) const override;
    PriceModel GetTraitUnlockPriceOnlyPreyTokens(const std::string&, const std::string&) const override;
    PriceModel GetTraitRerollPriceOnlyPreyTokens(const std::string&, const std::string&) const override;
    float GetWeaponDamageWithTraitMultiplier(const std::string&) const override;
    float GetWeaponRoundsPerSecond(const std::string&) const override;
    float GetWeaponRecoil(const std::string&) const override;
};

class FakeLocationSystem : public Systems::System, public virtual Systems::ILocationSystem {
public:
    explicit FakeLocationSystem(std::string equipped);

    // Makes the location of that id the one equipped (and the only one).
    void Equip(std::string identifier);

    const std::vector<std::shared_ptr<Model::LocationModel>>& LocationModels() const override;
    const std::string& EquippedLocationId() const override;
    void Load(std::shared_ptr<Model::IPlayerModel>) override;
    std::shared_ptr<Model::LocationModel> GetLocationModel(const std::string& identifier) const override;
    std::shared_ptr<Model::LocationModel> GetEquippedLocationModel() const override;
    std::vector<std::shared_ptr<Systems::ILureModel>> GetLocationLureModels(const std::string&) const override;
    bool IsLocationLocked(const std::string&) const override;
    bool LocationContainsLure(const std::string&, const std::string&) const override;

private:
    std::string equippedId;
    std::vector<std::shared_ptr<Model::LocationModel>> models;
};

// The one phase of a scripted hunt. It notes the hunt's token and what happened, leaves a marker
// path on the hunt (Destroy removes it), then waits for `Finish` (or not, with `waits` false) and ends
// as scripted: a normal end, a respawn request, or a failure.
class ScriptedPhase : public MiniGame::IMinigamePhase {
public:
    enum class Outcome { Hunt, Respawn, Fail };

    Outcome outcome = Outcome::Hunt;
    bool waits = false;
    int runs = 0;
    Engine::CancellationToken token;
    std::function<void(Model::MinigameModel&)> onRun;

    void Finish();

    Engine::Task<> Run(Engine::CancellationToken huntToken, Project::Code::MiniGame::MinigameFlow&,
                       std::shared_ptr<Model::MinigameModel> model) override;

private:
    Engine::TaskCompletionSource<> finished;
};

// Yields one flow per launch from the queued phases (a normal, immediate hunt when the queue is
// empty), or fails the launch with `launchFailure`. The flows live in `huntContext`.
class ScriptedLauncher : public Systems::System, public virtual Project::Code::MiniGame::IMinigameLauncher {
public:
    std::shared_ptr<IContext> huntContext;
    std::deque<std::shared_ptr<ScriptedPhase>> phases;
    std::vector<std::shared_ptr<Project::Code::MiniGame::MinigameFlow>> launched;
    std::optional<std::string> launchFailure;
    Engine::Ref<Controllers::BarrierController> barrier;
    std::shared_ptr<Utils::Pool> pool;
    // The hunt's player: its weapon carries the scoring rules the hunt's sums read.
    std::shared_ptr<Model::IPlayerModel> hunter;
    Engine::Ref<Controllers::WeaponController> weaponController;
    Engine::Ref<Project::Settings::MinigameSettings> settings;

    Engine::Task<std::shared_ptr<Project::Code::MiniGame::MinigameFlow>> Launch() override;
};

} // namespace Tarsk::Testing
