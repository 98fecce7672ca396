#pragma once
// The standard hunt: a whole hunt built as the game builds it, for the flow, the phases and whole-hunt
// tests, over the product's hunt ground (minigame/ground/StandardHunt.h: the location scene, the
// weapon, crosshair, prey and audio templates, the hunt settings' engine objects).
//
// - Content: three closed patrol paths side by side 8 apart between z 24 and 30, three prey species
//   ("p1", "p2", "p3": stealth speed 1, rush speed 4, 100 damage per blow, no slow-down, a stun
//   threshold never reached, a weak-point damage modifier of 1), the starting location with a
//   barrier of 1,000 hit points, and a raycast automatic weapon (120 rounds a minute, base damage 50,
//   weak-point modifier 2, no traits, no inaccuracy, sensitivity 100, aim assist 1, the scoring
//   tables' settings).
// - The prey carry the recording head-up display; the hunt's sounds are recording sounds.
// - The metagame stand-in context (content, templates, pool, settings with the Joypad controller
//   type, audio, notch, the window system with the game's conductor, buffs, the test launcher)
//   holding the hunt context `Minigame`.
// - `TestMinigameLauncher` builds a hunt from a `MinigameBeginReply` as the metagame's launcher does
//   and reseeds the hunt's random source first; `RunHunt` awaits Init, Run and End and destroys the
//   model as the main screen's hunt runner does.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/testing/EngineTest.h"
#include "game/content/ContentSystem.h"
#include "game/context/System.h"
#include "game/player/IBuffSystem.h"
#include "minigame/flow/IMinigameLauncher.h"
#include "minigame/ground/StandardHunt.h"
#include "minigame/tests/support/LocationFixture.h"
#include "messages/messages.pb.h"

namespace Engine {
class ButtonControl;
class InputAction;
class SceneObject;
} // namespace Engine

namespace Project::Code::MiniGame {
class MinigameFlow;
} // namespace Project::Code::MiniGame

namespace Project::Settings {
class GameSettings;
class MinigameSettings;
} // namespace Project::Settings

namespace Tarsk::Content::Model {
class ContentModel;
} // namespace Tarsk::Content::Model

namespace Tarsk::Model {
class IPlayerModel;
class IPlayerSettingsModel;
class PlayerModel;
class WeaponModel;
enum class LocomotionType;
} // namespace Tarsk::Model

namespace Tarsk::Systems {
class AudioSystem;
class LocationSystem;
class Minigame;
class NotchSystem;
class WindowSystem;
} // namespace Tarsk::Systems

namespace Tarsk::Utils {
class KTVRVirtualDevice;
} // namespace Tarsk::Utils

namespace Tarsk::Minigame::Testing {

namespace StandardHuntNames = Ground::StandardHuntNames;
using Ground::CountingRaycastWeapon;

// The content model's source: a model the fixture builds.
class FixtureContentSystem : public Systems::ContentSystem {
public:
    std::shared_ptr<const Content::Model::ContentModel> model;
    std::shared_ptr<const Content::Model::ContentModel> Content() const override;
};

// Buff amounts and contents; Consume takes one of each equipped buff.
class FixtureBuffSystem : public Systems::System, public virtual Systems::IBuffSystem {
public:
    std::map<::Buff, std::int32_t> amounts;
    std::vector<::Buff> equipped;
    float precisionScale = 1.5f;
    int consumed = 0;

    void Load(std::shared_ptr<Model::IPlayerModel>) override;
    Engine::Task<> Equip(::Buff buff) override;
    Engine::Task<> Unequip(::Buff buff) override;
    void Consume() override;
    std::int32_t GetAmountOfBuff(::Buff buff) const override;
    std::shared_ptr<const Content::Model::Mocks::BuffContentModel> GetContent(::Buff buff) const override;
};

// The metagame's hunt launcher as the tests need it: reseeds the hunt's random source with `seed`,
// then builds the barrier, blackboard, crosshair, prey models, model, phases and flow from `reply`.
class TestMinigameLauncher : public Systems::System, public virtual Project::Code::MiniGame::IMinigameLauncher {
public:
    ::MinigameBeginReply reply;
    int seed = 7;
    std::string equippedLureId = "p1";
    Engine::Ref<Project::Settings::MinigameSettings> settings;
    std::shared_ptr<Model::IPlayerModel> player;
    std::shared_ptr<Model::IPlayerSettingsModel> playerSettings;
    // Every launch, newest last.
    std::vector<std::shared_ptr<Project::Code::MiniGame::MinigameFlow>> launched;

    Engine::Task<std::shared_ptr<Project::Code::MiniGame::MinigameFlow>> Launch() override;
};

// The main screen's hunt runner: launch, Init, Run and End (with true after a respawn) on a token
// linked to `token`, cancel it, destroy the model. `afterRun` (optional) runs between Run and End.
Engine::Task<std::shared_ptr<Project::Code::MiniGame::MinigameFlow>>
RunHunt(std::shared_ptr<IContext> context, Engine::CancellationToken token = {},
        std::function<void(Project::Code::MiniGame::MinigameFlow&)> afterRun = {});

class StandardHuntTest : public Engine::Testing::EngineTest {
protected:
    StandardHuntTest();
    ~StandardHuntTest() override;

    // Read when the hunt is built (Start); tests may change them before.
    int seed = 7;
    std::vector<::Buff> equippedBuffs;
    std::map<::Buff, std::int32_t> buffAmounts;
    // Extra prey appended to the begin reply: (species, id number, hit points, points).
    struct ReplyPrey {
        std::string species;
        int idNumber;
        int hp;
        int points;
    };
    std::vector<ReplyPrey> replyPrey = {{"p1", 1, 100, 155}, {"p2", 2, 100, 80}, {"p3", 3, 150, 120}};
    // Paths beside the three (x of each further path), and whether the barrier exists.
    int pathCount = 3;
    // Species whose prey stand still (static locomotion).
    std::vector<std::string> staticSpecies;
    bool withBarrier = true;
    std::function<void(Project::Settings::MinigameSettings&)> configureSettings;
    std::function<void(Content::Model::ContentModel&)> configureContent;
    // Further systems of the stand-in context, added after the standard ones (a test may replace
    // one: Remove its key, then Add).
    std::function<void(GroundContext&)> addMoreSystems;

    // Built by Start.
    Engine::Ref<Project::Settings::MinigameSettings> settings;
    Engine::Ref<Engine::InputActionAsset> actions;
    Engine::Ref<Project::Settings::GameSettings> gameSettings;
    std::shared_ptr<Content::Model::ContentModel> content;
    std::shared_ptr<GroundContext> parent;
    std::shared_ptr<Systems::Minigame> huntContext;
    std::shared_ptr<Systems::WindowSystem> windows;
    Engine::Ref<Engine::SceneObject> canvas;
    std::shared_ptr<FixtureContentSystem> contentSystem;
    std::shared_ptr<FixtureBuffSystem> buffs;
    std::shared_ptr<Systems::NotchSystem> notch;
    std::shared_ptr<TestMinigameLauncher> launcher;
    std::shared_ptr<Model::PlayerModel> player;
    std::shared_ptr<Model::WeaponModel> weaponModel;
    std::shared_ptr<Systems::AudioSystem> audio;
    // Every sound event the hunt plays, by label.
    std::shared_ptr<std::vector<std::string>> sounds = std::make_shared<std::vector<std::string>>();

    void TearDown() override;

    // The game's initializer steps its resumed root context every frame; hunts that need the context's
    // per-frame step (whole hunts, the benchmark) have a stand-in do it after Start.
    void StepParentEveryFrame();

    template <class T> std::shared_ptr<T> Hunt() const { return parent->Get<T>(); }
    Systems::LocationSystem& Location() const;
    CountingRaycastWeapon& Weapon() const;
    Utils::KTVRVirtualDevice& Device() const;

    Engine::InputAction& Action(const char* name) const;

    // Presses or releases the shoot or evacuate button of the virtual device.
    void Button(Engine::ButtonControl* control, bool down) const;
    void Shoot(bool down) const;
    void Evacuate(bool down) const;
    void Look(Engine::Vector2 value) const;

    static void Frames(int n, float dt = 1.0f / 60);

    // Builds the content, the templates, the scene and the contexts, loads the location and changes
    // to the weapon. The launcher is ready; no hunt runs yet.
    void Start();

    ::MinigameBeginReply Reply() const;

    // Launches a hunt and awaits its Init.
    std::shared_ptr<Project::Code::MiniGame::MinigameFlow> LaunchAndInit();

protected:
    // The pieces of Start, for fixtures that build their own contexts over the standard hunt.
    void BuildSettings();
    void BuildContent();
    void RegisterTemplates();
    // The standard prey with the recording head-up display.
    Engine::Ref<Engine::SceneObject> PreyObject(Model::LocomotionType locomotion);
    void RegisterScene();
};

} // namespace Tarsk::Minigame::Testing
