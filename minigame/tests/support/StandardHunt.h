/*
 * Builds a complete hunt in memory, from input bindings and content records to prefabs, scene and
 * contexts, and gives tests handles to drive it. A test sets the option fields first and then
 * calls Start, which passes the same content, settings and buff objects to the systems and to the
 * launcher. After that it either takes a flow from LaunchAndInit and steps it by hand, or awaits
 * RunHunt for a whole run. Input enters through the virtual device, and effects can be read from
 * the shot counter, the sound log and the launcher's list of flows. TearDown releases the shared
 * objects in a fixed order, because some of them hold each other.
 */
#pragma once
// The standard hunt: a whole hunt built as the game builds it, for the flow, the phases and whole-hunt
// tests.
//
// - The location scene "standard_hunt": the player rig at the origin facing +z (yaw ±90°, pitch ±30°)
//   with the camera on its head, a barrier across z 4 to 5 with four damage stages, three attack spots
//   at (−3, 0, 8), (0, 0, 8) and (3, 0, 8) taking every tag, the radar panel and the scoring-free HUD.
// - Content: three closed patrol paths side by side 8 apart between z 24 and 30, three prey species
//   ("p1", "p2", "p3": stealth speed 1, rush speed 4, 100 damage per blow, no slow-down, a stun
//   threshold never reached, a weak-point damage modifier of 1), the starting location with a
//   barrier of 1,000 hit points, and a raycast automatic weapon (120 rounds a minute, base damage 50,
//   weak-point modifier 2, no traits, no inaccuracy, sensitivity 100, aim assist 1, the scoring
//   tables' settings).
// - The prey templates: model-driven prey whose attack animation strikes every second, canned
//   deaths, one weak point of radius 0.3 in front of the head.
// - The metagame stand-in context (content, templates, pool, settings with the Joypad controller
//   type, audio, notch, the window system with the game's conductor, buffs, the test launcher)
//   holding the hunt context `Minigame`.
// - `TestMinigameLauncher` builds a hunt from a `MinigameBeginReply` as the metagame's launcher does
//   and reseeds the hunt's random source first; `RunHunt` awaits Init, Run and End and destroys the
//   model as the main screen's hunt runner does.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Tasks.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/TextLabel.h"
#include "game/audio/AudioSystem.h"
#include "game/content/ContentModel.h"
#include "game/content/ContentSystem.h"
#include "game/context/Context.h"
#include "game/context/GameSettings.h"
#include "game/context/Pool.h"
#include "game/context/TemplateSystem.h"
#include "game/hunt/MinigamePreySystem.h"
#include "game/input/KTVRVirtualDevice.h"
#include "game/player/IBuffSystem.h"
#include "game/player/PlayerModel.h"
#include "game/player/WeaponModel.h"
#include "game/context/UxTransparencyChangedSignal.h"
#include "game/ui/NotchSystem.h"
#include "game/ui/WindowSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "messages/messages.pb.h"
#include "minigame/flow/HuntRandom.h"
#include "minigame/flow/BaseTarskConductor.h"
#include "minigame/flow/IMinigameLauncher.h"
#include "minigame/flow/Minigame.h"
#include "minigame/flow/MinigameWindow.h"
#include "minigame/flow/MinigameWindowContent.h"
#include "minigame/flow/MinigameFlow.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/MinigameSettings.h"
#include "minigame/flow/RushPhase.h"
#include "minigame/flow/ScoringSystem.h"
#include "minigame/flow/StealthPhase.h"
#include "minigame/location/ChannelController.h"
#include "minigame/location/ChannelSystem.h"
#include "minigame/location/LocationCameraController.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/location/PathSystem.h"
#include "minigame/location/RadarController.h"
#include "minigame/prey/BarrierController.h"
#include "minigame/prey/PreyController.h"
#include "minigame/prey/PreyHitColliderTag.h"
#include "minigame/prey/WeakPointController.h"
#include "minigame/shooting/InputSystem.h"
#include "minigame/shooting/PlayerController.h"
#include "minigame/shooting/RaycastWeaponController.h"
#include "minigame/shooting/ShootingSystem.h"
#include "minigame/tests/support/ContextStepper.h"
#include "minigame/tests/support/HuntFixture.h"
#include "minigame/tests/support/LocationFixture.h"
#include "minigame/tests/support/PreyFixture.h"

namespace Tarsk::Minigame::Testing {

namespace StandardHuntNames {
// These strings are keys used on two sides: BuildContent writes them into records and bundle
// entries, and RegisterTemplates and RegisterScene register objects under them. Both sides must
// use the same constant or the asset is not found.
inline constexpr const char* Scene = "standard_hunt";
inline constexpr const char* LocationId = "loc_standard";
inline constexpr const char* Weapon = "standard_weapon";
inline constexpr const char* Crosshair = "standard_crosshair";
// BuildContent and RegisterTemplates both loop over this list, so a species added here gets a
// record and a prefab together.
inline constexpr const char* Species[3] = {"p1", "p2", "p3"};
// For example "p1" becomes "prey_p1", the name in the species' bundle entry and in its template
// registration.
inline std::string PreyAsset(const std::string& species) { return "prey_" + species; }
} // namespace StandardHuntNames

// The standard weapon: a raycast weapon that counts the shots leaving it.
class CountingRaycastWeapon : public Controllers::RaycastWeaponController {
public:
    // Goes up by one per call to Shoot that gets past the `failShots` check, whether or not the
    // shot hits anything.
    int shots = 0;
    // Makes the next shots throw, as a failure inside a phase's step.
    bool failShots = false;
    void Shoot(const Engine::Vector3& position, const Engine::Quaternion& rotation,
               const Engine::Vector3& direction) override {
        // The throw comes before the count and before the base class, so a failed shot leaves
        // `shots` unchanged and fires nothing.
        if (failShots) throw std::runtime_error("the weapon broke");
        ++shots;
        RaycastWeaponController::Shoot(position, rotation, direction);
    }
    ENGINE_DERIVED_FIELDS(CountingRaycastWeapon, Controllers::RaycastWeaponController)
};

// The content model's source: a model the fixture builds.
class FixtureContentSystem : public Systems::ContentSystem {
public:
    // Start stores the fixture's own `content` here, so an edit made through that pointer later is
    // seen by whoever calls Content() or already holds the model. It is null until assigned.
    std::shared_ptr<const Content::Model::ContentModel> model;
    std::shared_ptr<const Content::Model::ContentModel> Content() const override { return model; }
};

// Buff amounts and contents; Consume takes one of each equipped buff.
class FixtureBuffSystem : public Systems::System, public virtual Systems::IBuffSystem {
public:
    // A buff without an entry counts as zero. Start copies the fixture's `buffAmounts` into this
    // map, so later changes belong here.
    std::map<::Buff, std::int32_t> amounts;
    // Equip keeps this free of duplicates, but Start assigns the list directly. A buff listed
    // twice there would lose two units per Consume.
    std::vector<::Buff> equipped;
    // Read at each GetContent call, so a change affects records built afterwards and not those
    // already handed out.
    float precisionScale = 1.5f;
    // Counts calls to Consume, not units taken: a launch with two equipped buffs adds 1, and so
    // does a launch with none.
    int consumed = 0;

    // Does nothing, because amounts and equipped buffs come from the fixture and not from the
    // player model.
    void Load(std::shared_ptr<Model::IPlayerModel>) override {}
    Engine::Task<> Equip(::Buff buff) override {
        // Equipping the same buff again changes nothing. The amount is not checked, so a buff with
        // zero units can be equipped.
        if (std::find(equipped.begin(), equipped.end(), buff) == equipped.end()) equipped.push_back(buff);
        co_return;
    }
    Engine::Task<> Unequip(::Buff buff) override {
        // Removes all copies of the buff, and does nothing when it is not equipped.
        equipped.erase(std::remove(equipped.begin(), equipped.end(), buff), equipped.end());
        co_return;
    }
    void Consume() override {
        ++consumed;
        // A buff stays equipped when it runs out, and its amount stops at zero: starting from 2,
        // three calls give 1, 0 and 0. Indexing the map also adds a zero entry for an equipped
        // buff that had none.
        for (::Buff buff : equipped)
            if (amounts[buff] > 0) --amounts[buff];
    }
    std::int32_t GetAmountOfBuff(::Buff buff) const override {
        // Uses find and not indexing, because indexing would insert an entry and is not possible
        // in a const method.
        auto found = amounts.find(buff);
        return found == amounts.end() ? 0 : found->second;
    }
    std::shared_ptr<const Content::Model::Mocks::BuffContentModel> GetContent(::Buff buff) const override {
        // Precision is the one buff with data beyond its id, so it gets the derived record that
        // carries the scale; callers reach the scale through a downcast. A new record is built per
        // call, so compare records by id and not by pointer.
        if (buff == ::PRECISION) {
            auto precision = std::make_shared<Content::Model::Mocks::PrecisionBuffContentModel>();
            precision->id = ::PRECISION;
            precision->scale = precisionScale;
            return precision;
        }
        auto other = std::make_shared<Content::Model::Mocks::BuffContentModel>();
        other->id = buff;
        return other;
    }
};

// The metagame's hunt launcher as the tests need it: reseeds the hunt's random source with `seed`,
// then builds the barrier, blackboard, crosshair, prey models, model, phases and flow from `reply`.
class TestMinigameLauncher : public Systems::System, public virtual Project::Code::MiniGame::IMinigameLauncher {
public:
    ::MinigameBeginReply reply;
    // Start overwrites this with the fixture's `seed`. Setting it on the launcher afterwards
    // changes the next launch.
    int seed = 7;
    // Compared with each reply entry's species, and the result is passed to its prey model. With
    // the default reply, only prey number 1 gets true.
    std::string equippedLureId = "p1";
    Engine::Ref<Project::Settings::MinigameSettings> settings;
    std::shared_ptr<Model::IPlayerModel> player;
    // Filled by the callback in Start that adds the context's systems, so it comes from the same
    // settings system that the context offers.
    std::shared_ptr<Model::IPlayerSettingsModel> playerSettings;
    // Every launch, newest last.
    std::vector<std::shared_ptr<Project::Code::MiniGame::MinigameFlow>> launched;

    // Each launch makes its own barrier model, blackboard and prey models. The player, the weapon
    // controller and the loaded location are shared with earlier launches, so their state carries
    // over.
    Engine::Task<std::shared_ptr<Project::Code::MiniGame::MinigameFlow>> Launch() override {
        // The coroutine reads members through `this`, so a strong reference in its frame keeps the
        // launcher alive until the task is done. This requires the launcher to be owned by a
        // shared_ptr, as it is in Start.
        auto keepAlive = shared_from_this();
        std::shared_ptr<IContext> context = Context();
        if (!context) throw Engine::InvalidOperationException("TestMinigameLauncher: not in a context");
        auto random = context->Get<Systems::HuntRandom>();
        if (!random) throw Engine::InvalidOperationException("TestMinigameLauncher: no HuntRandom");
        // Comes before any hunt object is built, so nothing draws from the old sequence. Two
        // launches with the same seed start from the same random state.
        random->Reseed(seed);

        // The content system is dereferenced at once and has to be in the context. Buffs,
        // shooting, location and notch are checked for null where they are used below.
        auto content = context->Get<Systems::IContentSystem>()->Content();
        auto buffs = context->Get<Systems::IBuffSystem>();
        auto shooting = context->Get<Systems::IShootingSystem>();
        auto location = context->Get<Systems::LocationSystem>();
        auto notch = context->Get<Systems::NotchSystem>();
        auto pool = context->Get<Utils::Pool>();
        // Consume lowers amounts but does not unequip, so the equipped list read further down
        // still holds a buff whose last unit was spent here.
        if (buffs) buffs->Consume();

        // Stays 0 when the content names no starting location or has no locations; the standard
        // content gives 1,000. A starting location that is named but has no record makes `at`
        // throw.
        int barrierHp = 0;
        if (content && content->progress && content->progress->startingLocation && content->locations)
            barrierHp = content->locations->at(*content->progress->startingLocation).barrierHP;
        auto barrier = std::make_shared<Model::BarrierModel>(barrierHp);
        auto blackboard = std::make_shared<Model::PreyBlackboard>();
        // Set before the prey models are created, since all of them receive this one blackboard.
        blackboard->SetBarrier(barrier);
        // Null until a weapon has been changed to, and then there is no crosshair either. Start
        // finishes that change before a test can launch.
        auto weapon = shooting ? shooting->Controller() : nullptr;
        Engine::Ref<Engine::SceneObject> crosshair = weapon ? weapon->InstantiateCrosshairForWindow() : nullptr;

        auto preys = std::make_shared<std::vector<std::shared_ptr<Model::PreyModel>>>();
        for (const auto& entry : reply.preys()) {
            // This pointer aims at the species record inside the content's map but shares
            // ownership of the whole content, so the record stays valid as long as a prey model
            // holds it. An unknown species id makes `at` throw.
            std::shared_ptr<const Content::Model::Animals::PreyContentModel> record(content, &content->prey.at(entry.prey_model_id()));
            // Hit points, points and stars come from the reply and not from the species record, so
            // two prey of one species can differ.
            preys->push_back(std::make_shared<Model::PreyModel>(entry.prey_id_number(), record, static_cast<float>(entry.hp()),
                                                                entry.points(), entry.stars(),
                                                                entry.prey_model_id() == equippedLureId, blackboard));
        }
        std::vector<::Buff> equipped;
        // The list of equipped buffs is read from the fixture's own class. With another buff
        // system, or none, the cast gives null and the model gets an empty list.
        if (auto fixtureBuffs = std::dynamic_pointer_cast<FixtureBuffSystem>(buffs)) equipped = fixtureBuffs->equipped;

        Model::MinigameModel::Args args;
        args.playerModel = player;
        args.playerSettingsModel = playerSettings;
        args.crosshairInstance = crosshair;
        args.playerCamera = location ? location->CameraController : nullptr;
        args.currentWeaponController = weapon;
        args.settings = settings;
        args.scenarioType = Model::ScenarioType::Classic;
        // The whole reply becomes a single wave, so the default three prey belong to one wave.
        args.waves.emplace_back(preys);
        args.barrierModel = barrier;
        // With `withBarrier` false the scene has no BarrierController component, while the barrier
        // model above still has its 1,000 hit points.
        args.barrierController = location ? location->BarrierController : nullptr;
        args.preyBlackboard = blackboard;
        // Both times are fixed here and not read from the reply or the content, so tests that
        // count time depend on these two numbers.
        args.baseTime = 10;
        args.extraTime = 3;
        args.buffs = equipped;
        args.safeArena = notch ? notch->SafeArena() : nullptr;
        args.pool = pool;
        args.context = context;
        auto model = Model::MinigameModel::Create(std::move(args));

        Project::Code::MiniGame::MinigameFlow::PhaseList phases;
        // The order in this list is the order in which the flow receives the phases. The rush
        // phase takes its prey from the model, so the model must exist first.
        phases.push_back(std::make_shared<MiniGame::StealthPhase>(context, settings));
        phases.push_back(std::make_shared<MiniGame::RushPhase>(context, settings, MiniGame::RushPhase::PreysOf(model)));
        auto flow = std::make_shared<Project::Code::MiniGame::MinigameFlow>(model, std::move(phases), context);
        // Recorded before the task completes, so a test can reach the flow while RunHunt is still
        // awaiting a later step. The entry also keeps the flow alive until TearDown clears the
        // list.
        launched.push_back(flow);
        co_return flow;
    }
};

// The main screen's hunt runner: launch, Init, Run and End (with true after a respawn) on a token
// linked to `token`, cancel it, destroy the model. `afterRun` (optional) runs between Run and End.
inline Engine::Task<std::shared_ptr<Project::Code::MiniGame::MinigameFlow>>
RunHunt(std::shared_ptr<IContext> context, Engine::CancellationToken token = {},
        std::function<void(Project::Code::MiniGame::MinigameFlow&)> afterRun = {}) {
    // Taken from the context, so a launcher that a test puts in through `addMoreSystems` is used
    // here. LaunchAndInit uses the fixture's own `launcher` field instead.
    auto launcher = context->Get<Project::Code::MiniGame::IMinigameLauncher>();
    if (!launcher) throw Engine::InvalidOperationException("RunHunt: no launcher");
    std::shared_ptr<Project::Code::MiniGame::MinigameFlow> flow;
    {
        // Each awaited task is a named local in its own block, so the task object is destroyed
        // before the next step starts.
        auto launch = launcher->Launch();
        flow = co_await launch;
    }
    // Cancelling `token` also cancels the linked source, while cancelling the linked source at the
    // end leaves the caller's token alone. Init is given no token, so a cancellation during Init
    // first matters in Run.
    auto linked = Engine::CancellationTokenSource::CreateLinkedTokenSource({token});
    {
        Engine::Task<> init = flow->Init();
        co_await init;
    }
    {
        Engine::Task<> run = flow->Run(linked->Token());
        co_await run;
    }
    // Runs before the radar outcome is read, so a change the callback makes to that outcome
    // decides what End is given. It is also the place to inspect the model before it is destroyed.
    if (afterRun) afterRun(*flow);
    {
        const bool respawn = flow->Model->RadarOutcome() == Model::RadarOutcome::Respawn;
        Engine::Task<> end = flow->End(respawn);
        co_await end;
    }
    // Needed after a normal finish too, because loops may still be waiting on the linked token. It
    // comes before Destroy so that they are told to stop while the model still exists.
    linked->Cancel();
    flow->Model->Destroy();
    // The returned flow still has its model object, but that model has already been destroyed.
    co_return flow;
}

// Fixture over the standard hunt. The option fields take effect during Start; afterwards a test
// works on the built objects. The three hooks run at different moments: `configureSettings` and
// `configureContent` at the end of their build steps, `addMoreSystems` when the context collects
// its systems.
class StandardHuntTest : public Engine::Testing::EngineTest {
protected:
    // Read when the hunt is built (Start); tests may change them before.
    int seed = 7;
    // Copied into the buff system by Start. After that, go through `buffs`.
    std::vector<::Buff> equippedBuffs;
    std::map<::Buff, std::int32_t> buffAmounts;
    // Extra prey appended to the begin reply: (species, id number, hit points, points).
    struct ReplyPrey {
        // Must be a key of the content's prey map, since the launcher looks the record up with
        // `at`.
        std::string species;
        int idNumber;
        int hp;
        int points;
    };
    // These three entries are the whole default reply. Assigning the field replaces them, and
    // push_back adds to them.
    std::vector<ReplyPrey> replyPrey = {{"p1", 1, 100, 155}, {"p2", 2, 100, 80}, {"p3", 3, 150, 120}};
    // Paths beside the three (x of each further path), and whether the barrier exists.
    int pathCount = 3;
    // Species whose prey stand still (static locomotion).
    std::vector<std::string> staticSpecies;
    // When false, the scene still contains an object named "Barrier", but without tag, collider,
    // audio source or controller.
    bool withBarrier = true;
    // Runs after the standard hunt settings are filled in, so its values win. `gameSettings` is
    // created after it and cannot be changed from here.
    std::function<void(Project::Settings::MinigameSettings&)> configureSettings;
    // Runs once the location, species, paths and weapon are in place. It has to leave the standard
    // weapon and location under their names, because Start fetches both with `at`.
    std::function<void(Content::Model::ContentModel&)> configureContent;
    // Further systems of the stand-in context, added after the standard ones (a test may replace
    // one: Remove its key, then Add).
    std::function<void(GroundContext&)> addMoreSystems;

    // Built by Start.
    Engine::Ref<Project::Settings::MinigameSettings> settings;
    // The hunt settings refer to actions in this same asset, so an action returned by Action() is
    // the one the hunt reads.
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

    void TearDown() override {
        // A launched hunt's model holds the context that holds the launcher: let go of the hunts, and
        // run two frames so that the loops of a finished hunt see their cancellation and end.
        if (launcher) launcher->launched.clear();
        // The null checks in this method let it run for a test that never called Start.
        if (parent) Frames(2);
        // The conductor holds the parent context: take the window system out so nothing holds itself.
        if (parent) parent->Remove(std::type_index(typeid(Systems::IWindowSystem)));
        // The fixture's own reference has to go as well, or the window system would live on with
        // its conductor and, through that, the parent context.
        windows.reset();
        if (parent) {
            // Stopping is a task that needs frames to progress, so the engine is stepped by hand.
            // The limit of 10 frames, about 0.17 seconds, keeps a stop that never completes from
            // hanging the test run.
            Engine::Task<> stop = parent->Stop();
            for (int i = 0; i < 10 && !stop.IsCompleted(); ++i) Engine::Application::Step(1.0f / 60);
        }
        // The fixture lets go of the launcher and both contexts before the base class tears down,
        // so it does not hold them across that step.
        launcher.reset();
        huntContext.reset();
        parent.reset();
        EngineTest::TearDown();
    }

    // The game's initializer steps its resumed root context every frame; hunts that need the context's
    // per-frame step (whole hunts, the benchmark) have a stand-in do it after Start.
    void StepParentEveryFrame() {
        // Requires Start. Call it once per test, since each call creates another stepper object.
        parent->Resume();
        Engine::SceneObject::Create("Stepper")->AddComponent<ContextStepper>()->context = parent;
    }

    // Also finds systems that belong to the nested hunt context: the shooting and location systems
    // are reached this way although Start never adds them to the parent itself.
    template <class T> std::shared_ptr<T> Hunt() const { return parent->Get<T>(); }
    Systems::LocationSystem& Location() const { return *parent->Get<Systems::LocationSystem>(); }
    CountingRaycastWeapon& Weapon() const {
        // The cast is to a reference, so a controller of another class throws std::bad_cast
        // instead of giving null.
        return dynamic_cast<CountingRaycastWeapon&>(*Hunt<Systems::IShootingSystem>()->Controller());
    }
    Utils::KTVRVirtualDevice& Device() const { return *parent->Get<Systems::InputSystem>()->Device(); }

    // Takes the bare action name: "Look" is looked up as "Hunt/Look". Valid names are the three
    // defined in BuildSettings.
    Engine::InputAction& Action(const char* name) const { return *actions->FindAction(std::string("Hunt/") + name); }

    // Presses or releases the shoot or evacuate button of the virtual device.
    void Button(Engine::ButtonControl* control, bool down) const {
        // The event is queued and not applied at once, so step a frame before checking its effect.
        // A press lasts until the matching release is queued.
        Engine::InputSystem::QueueControlEvent(*control, down ? 1.0f : 0.0f);
    }
    void Shoot(bool down) const { Button(Device().Shoot(), down); }
    void Evacuate(bool down) const { Button(Device().Evacuate(), down); }
    void Look(Engine::Vector2 value) const { Engine::InputSystem::QueueControlEvent(*Device().Look(), value); }

    static void Frames(int n, float dt = 1.0f / 60) {
        // Simulated time is the count times `dt`: Frames(30) advances half a second at the default
        // step.
        for (int i = 0; i < n; ++i) Engine::Application::Step(dt);
    }

    // Builds the content, the templates, the scene and the contexts, loads the location and changes
    // to the weapon. The launcher is ready; no hunt runs yet.
    void Start() {
        // Comes first because the bindings made in BuildSettings name this device.
        Utils::KTVRVirtualDevice::Initialize();
        // A fixed size keeps screen-space results the same on whatever machine runs the tests.
        Engine::Screen::SetResolution(1920, 1080);
        BuildSettings();
        BuildContent();
        RegisterTemplates();
        RegisterScene();

        contentSystem = std::make_shared<FixtureContentSystem>();
        contentSystem->model = content;
        buffs = std::make_shared<FixtureBuffSystem>();
        buffs->amounts = buffAmounts;
        buffs->equipped = equippedBuffs;
        notch = std::make_shared<Systems::NotchSystem>();
        player = std::make_shared<Model::PlayerModel>();
        // Points at the weapon record inside `content` and shares ownership of the whole content,
        // in the same way as the launcher's prey records.
        auto weaponContent = std::shared_ptr<const Content::Model::Weapons::WeaponContentModel>(content, &content->weapons.at(StandardHuntNames::Weapon));
        player->AddWeapon(weaponContent);
        // The weapon is added before it is made the current one, and `weaponModel` is read last
        // because it is the model of the equipped weapon.
        player->ChangeWeapon(*weaponContent);
        weaponModel = player->EquippedWeapon()->Value();
        audio = std::make_shared<Systems::AudioSystem>(*gameSettings);
        launcher = std::make_shared<TestMinigameLauncher>();
        launcher->seed = seed;
        launcher->settings = settings;
        launcher->player = player;
        // A snapshot of `replyPrey`. To change the prey after Start, assign the launcher's reply
        // again.
        launcher->reply = Reply();
        huntContext = std::make_shared<Systems::Minigame>(gameSettings, settings,
                                                          std::make_shared<Systems::UxTransparencyChangedSignal>());
        canvas = Engine::SceneObject::CreateUI("canvas");
        canvas->AddComponent<Engine::Canvas>();
        auto layer = Engine::SceneObject::CreateUI("Default", canvas->transform());

        // Created before the conductor, which takes the context in its constructor. The window
        // system holding that conductor then goes into this same context, which closes the
        // ownership loop that TearDown opens.
        parent = std::make_shared<GroundContext>();
        Systems::WindowSystem::Conductors conductors;
        // Only the default layer gets a conductor, attached to the "Default" object under the
        // canvas.
        conductors.insert({ViewModels::WindowLayer::Default, std::make_shared<BaseTarskConductor>(parent, layer->transform())});
        windows = std::make_shared<Systems::WindowSystem>(conductors);
        // Set before Create and Init so that it is in place when the context collects its systems.
        // It captures the fixture by plain pointer, so the context must not collect systems after
        // the fixture is gone.
        parent->addSystems = [this](GroundContext& c) {
            c.Add<Systems::IContentSystem>(contentSystem);
            c.Add<Systems::TemplateSystem>(std::make_shared<Systems::TemplateSystem>());
            c.Add<Utils::Pool>(std::make_shared<Utils::Pool>());
            auto settingsSystem = std::make_shared<FakeSettingsSystem>(Model::ControllerType::Joypad);
            launcher->playerSettings = settingsSystem->PlayerSettings();
            c.Add<Systems::ISettingsSystem>(settingsSystem);
            c.Add<Systems::IAudioSystem>(audio);
            c.Add<Systems::NotchSystem>(notch);
            c.Add<Systems::IBuffSystem>(buffs);
            c.Add<Systems::IWindowSystem>(windows);
            c.Add<Project::Code::MiniGame::IMinigameLauncher>(launcher);
            c.Add<Systems::IMinigame>(huntContext);
            if (addMoreSystems) addMoreSystems(c);
        };
        parent->Create(nullptr);
        {
            Engine::Task<> init = parent->Init();
            Await(init);
            // Init returns no value; asking for the result brings out an exception it ended with,
            // so Start fails at the step that broke. The two blocks below do the same.
            init.Result();
        }
        {
            // The location's bundle entry names the scene from RegisterScene, so this load is what
            // brings the rig, barrier and spots into being.
            Engine::Task<> load = Location().LoadLocation(content->locations->at(StandardHuntNames::LocationId));
            Await(load);
            load.Result();
        }
        {
            // Gives the shooting system a controller, which Weapon() dereferences and the launcher
            // needs for the crosshair.
            Engine::Task<> change = Hunt<Systems::IShootingSystem>()->Change(weaponModel);
            Await(change);
            change.Result();
        }
    }

    ::MinigameBeginReply Reply() const {
        ::MinigameBeginReply reply;
        // Entries keep the order of `replyPrey`, and the launcher builds the prey models in that
        // order too.
        for (const auto& p : replyPrey) {
            auto* entry = reply.add_preys();
            entry->set_prey_model_id(p.species);
            entry->set_hp(p.hp);
            entry->set_points(p.points);
            entry->set_stars(1);
            entry->set_prey_id_number(p.idNumber);
        }
        return reply;
    }

    // Launches a hunt and awaits its Init.
    std::shared_ptr<Project::Code::MiniGame::MinigameFlow> LaunchAndInit() {
        // Stops after Init: Run, End and destroying the model are left to the test. The flow is
        // also kept in the launcher's list.
        auto launch = launcher->Launch();
        Await(launch);
        auto flow = launch.Result();
        Engine::Task<> init = flow->Init();
        Await(init);
        init.Result();
        return flow;
    }

protected:
    // The pieces of Start, for fixtures that build their own contexts over the standard hunt.
    void BuildSettings() {
        actions = Engine::Object::Create<Engine::InputActionAsset>();
        // Gives each action exactly one binding, so it can be driven only by the virtual device.
        auto action = [](const char* name, Engine::InputActionType type, const char* binding) {
            Engine::InputActionDefinition d;
            d.name = name;
            d.type = type;
            d.bindings = {binding};
            return d;
        };
        actions->maps.push_back(Engine::InputActionMap{
            "Hunt",
            {action("Look", Engine::InputActionType::Value, "<KTVRVirtualDevice>/look"),
             action("AimOrShoot", Engine::InputActionType::Button, "<KTVRVirtualDevice>/shoot"),
             action("Evacuate", Engine::InputActionType::Button, "<KTVRVirtualDevice>/evacuate")}});
        settings = Engine::Object::Create<Project::Settings::MinigameSettings>();
        // The path is the map name, a slash and the action name, so it must follow the names given
        // to the map above.
        settings->input.lookAroundAction = {actions, "Hunt/Look"};
        settings->input.aimOrShootAction = {actions, "Hunt/AimOrShoot"};
        settings->input.evacuateAction = {actions, "Hunt/Evacuate"};
        // Equal to the focal length that RegisterScene puts on the camera; keep the two in step.
        settings->input.baseFocalLength = 30;
        // The three phases use different single bits, 1, 2 and 4, so a test can tell from the
        // camera's mask which phase's settings are in force.
        settings->preparation.camera.cullingMask = 1;
        settings->stealth.camera.cullingMask = 2;
        settings->stealth.damageMultiplier = 2;
        settings->rush.camera.cullingMask = 4;
        settings->rush.damageMultiplier = 1;
        settings->slomoDuration = 1;
        settings->idleSpeed = 1;
        settings->scoringViewSettings = FixtureViewSettings();
        // All recording sounds write to one shared log, so `sounds` shows the order across
        // different events as well as the labels.
        auto sound = [this](const char* label) {
            auto s = Engine::Object::Create<RecordingSound>();
            s->label = label;
            s->log = sounds;
            return Engine::Ref<Architecture::SO::AudioEvent>(s);
        };
        settings->audio.hunt = sound("hunt");
        settings->audio.weakpoint = sound("weakpoint");
        settings->audio.weakpointKill = sound("weakpointKill");
        settings->audio.stealthKill = sound("stealthKill");
        if (configureSettings) configureSettings(*settings);

        gameSettings = Engine::Object::Create<Project::Settings::GameSettings>();
        // 44,100 samples at 44,100 per second make a clip of one second. The three clips have
        // different names so that a test can tell which one was chosen.
        gameSettings->mainScreenClip = Engine::AudioClip::Create("main", 44100, 1, 44100);
        gameSettings->miniGameClip = Engine::AudioClip::Create("hunt", 44100, 1, 44100);
        gameSettings->rewardScreenClip = Engine::AudioClip::Create("reward", 44100, 1, 44100);
    }

    void BuildContent() {
        namespace Paths = Assets::Tarsk::Content::Model;
        content = std::make_shared<Content::Model::ContentModel>();
        Content::Model::Locations::LocationContentModel location;
        location.id = StandardHuntNames::LocationId;
        location.barrierHP = 1000;
        location.assetBundle = Content::Model::AssetBundleEntry("locations", StandardHuntNames::Scene);
        // The map is optional, so it has to be created before it can be indexed. The same goes for
        // progress, paths and a path's points below.
        content->locations.emplace();
        (*content->locations)[StandardHuntNames::LocationId] = location;
        content->progress.emplace();
        content->progress->startingLocation = StandardHuntNames::LocationId;

        for (const char* species : StandardHuntNames::Species) {
            Content::Model::Animals::PreyContentModel prey;
            prey.id = species;
            prey.locationId = StandardHuntNames::LocationId;
            prey.assetBundle = Content::Model::AssetBundleEntry("prey", StandardHuntNames::PreyAsset(species));
            prey.tags = PreyTags::ANIMAL;
            prey.stealthMovementSpeedIfNotOnAnimator = 1;
            prey.rushMovementSpeedIfNotOnAnimator = 4;
            prey.slowDownPercentOnHit = 1;
            prey.minStaggerForStun = 1e9f;
            prey.stunDuration = 1;
            // Ten such blows add up to the barrier's 1,000 hit points.
            prey.damage = 100;
            prey.weakPointHitReceivedDamageModifier = 1;
            content->prey[species] = prey;
        }

        content->paths.emplace();
        for (int i = 0; i < pathCount; ++i) {
            Paths::PathContentModel path;
            path.id = "path_" + std::to_string(i);
            path.locationId = StandardHuntNames::LocationId;
            // The path carries every tag used in this fixture, so a test may change a species'
            // tags without losing its paths.
            path.tags = PreyTags::SMALL | PreyTags::BIG | PreyTags::HUMANOID | PreyTags::ANIMAL | PreyTags::MUTANT |
                        PreyTags::FLYING | PreyTags::RANGED;
            path.isClosed = true;
            path.controlMode = Paths::PathControlMode::Free;
            path.weaponType = Content::Model::Weapons::WeaponType::Ballistic | Content::Model::Weapons::WeaponType::Combustion |
                              Content::Model::Weapons::WeaponType::Impact;
            // Side by side 8 apart, centred on x 0 for three paths.
            const float x = (static_cast<float>(i) - static_cast<float>(pathCount - 1) / 2) * 8;
            // With three paths x is −8, 0 and 8. The row stays centred for other counts: one path
            // lies at 0, two at −4 and 4, four at −12, −4, 4 and 12.
            path.rootPosition = Paths::Vector3ContentModel{x, 0, 0};
            path.points.emplace();
            // Corners are relative to the root position, so all paths have the same shape: 2 wide
            // and 6 deep.
            const Engine::Vector3 corners[4] = {{-1, 0, 24}, {1, 0, 24}, {1, 0, 30}, {-1, 0, 30}};
            for (int s = 0; s < 4; ++s) {
                // The remainder leads the fourth side back to the first corner.
                Engine::Vector3 from = corners[s], to = corners[(s + 1) % 4];
                // Each side adds its start and the points at one and two thirds, but not its end,
                // which the next side adds as its own start. The side from z 24 to 30 gives 24, 26
                // and 28. Four sides make 12 points with no duplicate, and the closed path joins
                // the last to the first.
                for (Engine::Vector3 p : {from, from + (to - from) / 3, from + (to - from) * (2.0f / 3)})
                    path.points->push_back({Paths::PossibleStateMask::Walk, Paths::Vector3ContentModel{p.x, p.y, p.z}});
            }
            (*content->paths)[*path.id] = path;
        }

        // Starts as a copy of the scoring tests' weapon, so a field not set below keeps that
        // weapon's value.
        Content::Model::Weapons::WeaponContentModel weapon = *WeaponContent(FixtureScoringSettings());
        weapon.id = StandardHuntNames::Weapon;
        // An empty list, replacing whatever traits the copied weapon had.
        weapon.traits.emplace();
        // 120 rounds a minute is one shot every 0.5 seconds, or 30 frames at the default step.
        weapon.rateOfFire = 120;
        weapon.burstCount = Systems::IShootingSystem::AUTO_FIRE;
        weapon.baseDamage = 50;
        // On a weak point the base damage of 50 becomes 100 before other multipliers, as many hit
        // points as "p1" and "p2" have by default.
        weapon.weakpointDamageModifier = 2;
        // No spread, so a shot goes where it is aimed and tests can predict what it hits.
        weapon.inaccuracy = 0;
        weapon.projectileType = Content::Model::Weapons::ProjectileType{};
        weapon.type = Content::Model::Weapons::WeaponType::Ballistic;
        weapon.input.emplace();
        weapon.input->sensitivity = 100;
        weapon.input->aimAssistMultiplier = 1;
        weapon.bundle = Content::Model::AssetBundleEntry("weapons", StandardHuntNames::Weapon);
        weapon.crosshairIcon = Content::Model::AssetBundleEntry("ui", StandardHuntNames::Crosshair);
        content->weapons[StandardHuntNames::Weapon] = weapon;
        if (configureContent) configureContent(*content);
    }

    void RegisterTemplates() {
        Project::Code::States::RegisterMinigameWindowTemplate();
        Engine::Assets::RegisterTemplate(StandardHuntNames::Weapon, [] {
            auto weapon = Engine::SceneObject::Create("StandardWeapon");
            weapon->AddComponent<CountingRaycastWeapon>();
            return weapon;
        });
        Engine::Assets::RegisterAsset(StandardHuntNames::Crosshair,
                                      Engine::Ref<Engine::Object>(Engine::SceneObject::CreateUI("Crosshair")));
        for (const char* species : StandardHuntNames::Species)
            Engine::Assets::RegisterTemplate(StandardHuntNames::PreyAsset(species), [this, species] {
                // `staticSpecies` is read when the builder runs and not when it is registered. The
                // captured species name points to a string literal, so it stays valid.
                const bool still = std::find(staticSpecies.begin(), staticSpecies.end(), species) != staticSpecies.end();
                return PreyObject(still ? Model::LocomotionType::Static : Model::LocomotionType::ModelDriven);
            });
        Engine::Assets::RegisterTemplate("global_ui_audio", [] {
            auto root = Engine::SceneObject::Create("UiAudio");
            root->AddComponent<Engine::AudioSource>();
            return root;
        });
        Engine::Assets::RegisterTemplate("global_ambient_audio", [] {
            auto root = Engine::SceneObject::Create("AmbientAudio");
            root->AddComponent<Engine::AudioSource>()->SetLoop(true);
            return root;
        });
        Engine::Assets::RegisterAsset("GlobalAudioMixer", []() -> Engine::Ref<Engine::Object> {
            auto m = Engine::Object::Create<Engine::AudioMixer>();
            m->AddGroup("Master");
            // The slash places the UI group under "Master", which is why "Master" is added first.
            m->AddGroup("Master/UI");
            // "Preparation", "Stealth" and "Rush" are also names of hunt phases; "Base" is not.
            for (const char* name : {"Base", "Preparation", "Stealth", "Rush"}) m->AddSnapshot(name);
            m->ExposeParameter("sfxVol", 0);
            m->ExposeParameter("musicVol", 0);
            return m;
        });
    }

    // The standard prey: model-driven, an attack blow every second, canned deaths, one weak point of
    // radius 0.3 in front of the head; hit colliders on the layer "Prey" tagged "Prey" and "WeakPoint".
    Engine::Ref<Engine::SceneObject> PreyObject(Model::LocomotionType locomotion) {
        auto root = Engine::SceneObject::Create("Prey");
        // Positions are relative to the prey's root, so they move and turn with it.
        auto at = [&](const char* name, Engine::Vector3 local) {
            auto child = Engine::SceneObject::Create(name, root->transform());
            child->transform()->SetLocalPosition(local);
            return child;
        };
        auto animator = root->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(PreyAnimations("OnAttack", 0));
        auto agent = root->AddComponent<Engine::NavigationAgent>();
        auto follower = root->AddComponent<Controllers::PathFollower>();
        auto body = root->AddComponent<Engine::CapsuleCollider>();
        auto source = root->AddComponent<Engine::AudioSource>();
        auto rigBuilder = root->AddComponent<Engine::RigBuilder>();
        const int preyLayer = Engine::LayerMask::NameToLayer("Prey");

        // The hit sphere sits on a child of its own, so the root's capsule stays without the
        // "Prey" layer and tag.
        auto hitBody = at("HitBody", {0, 1, 0});
        hitBody->SetLayer(preyLayer);
        hitBody->SetTag("Prey");
        hitBody->AddComponent<Engine::SphereCollider>();
        hitBody->AddComponent<Controllers::PreyHitColliderTag>();

        auto head = at("Head", {0, 1.6f, 0});
        // At head height and 0.5 ahead of it. With a radius of 0.3 it reaches from 1.3 to 1.9 in
        // height and from 0.2 to 0.8 in front of the root.
        auto weak = at("WeakPoint", {0, 1.6f, 0.5f});
        weak->SetLayer(preyLayer);
        weak->SetTag("WeakPoint");
        weak->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
        weak->AddComponent<Controllers::PreyHitColliderTag>();
        auto weakPoint = weak->AddComponent<Controllers::WeakPointController>();
        // The radius is stored twice, on the collider and on the controller. Change both together.
        weakPoint->radius = 0.3f;
        auto hud = at("Hud", {0, 2.2f, 0})->AddComponent<RecordingHud>();

        auto prey = root->AddComponent<Controllers::PreyController>();
        prey->locomotionType = locomotion;
        prey->audioSource = source;
        prey->agent = agent;
        prey->animation = animator;
        prey->follower = follower;
        prey->collider = body;
        prey->headPlacement = head->transform();
        prey->weakPoints = {weakPoint};
        prey->useRagdoll = false;
        // With ragdolls off and a chance of 1, how a prey dies does not depend on a random draw.
        prey->ChanceOfCannedDeath = 1;
        prey->rig = rigBuilder;
        prey->hudController = hud;
        return root;
    }

    void RegisterScene() {
        Engine::SceneManager::AddBuildScene(StandardHuntNames::Scene, [this] {
            using Engine::SceneObject;
            using Systems::MinigamePhase;
            auto rig = SceneObject::Create("PlayerRig");
            auto playerController = rig->AddComponent<Controllers::PlayerController>();
            playerController->angleX = {-30, 30};
            playerController->angleY = {-90, 90};
            auto head = SceneObject::Create("Head", rig->transform());
            // At 1.5 a level shot lies within the weak point's height range of 1.3 to 1.9 for prey
            // standing at height 0.
            head->transform()->SetLocalPosition({0, 1.5f, 0});
            playerController->head = head->transform();
            auto cameraController = head->AddComponent<Controllers::LocationCameraController>();
            cameraController->cachedPlacement = head->transform();
            cameraController->camera = head->AddComponent<Engine::Camera>();
            cameraController->camera->SetFocalLength(30);
            // Each phase gets a virtual camera of its own directly on the head with no offset, so
            // switching phases does not move the viewpoint.
            for (auto phase : {MinigamePhase::Preparation, MinigamePhase::Stealth, MinigamePhase::Rush,
                               MinigamePhase::Cutscene, MinigamePhase::End})
                cameraController->cameras.push_back(
                    {phase, SceneObject::Create("VCam", head->transform())->AddComponent<Engine::VirtualCamera>()});

            auto barrier = SceneObject::Create("Barrier");
            // Read when the scene is built, so it has to be set before Start loads the location.
            if (withBarrier) {
                barrier->SetTag("Barrier");
                barrier->transform()->SetPosition({0, 0, 4.5f});
                auto box = barrier->AddComponent<Engine::BoxCollider>();
                // Centred on the object, the box covers x −6 to 6 and y −1.5 to 1.5, so its top
                // edge is level with the player's head.
                box->SetSize({12, 3, 1});
                barrier->AddComponent<Engine::AudioSource>();
                auto controller = barrier->AddComponent<Controllers::BarrierController>();
                controller->totalLevelsOfDestruction = 4;
                auto ranged = SceneObject::Create("Ranged", barrier->transform());
                // These are world positions: x −3, 0 and 3 at z 5, the barrier's face on the
                // prey's side. As local positions they would end up at z 9.5, since the barrier
                // itself stands at 4.5.
                for (int i = 0; i < 3; ++i)
                    SceneObject::Create("r" + std::to_string(i), ranged->transform())
                        ->transform()
                        ->SetPosition({static_cast<float>(i - 1) * 3, 0, 5});
                controller->rangedAttackPointContainer = ranged->transform();
                // Ranged and swarm attackers share the same three points.
                controller->swarmAttackPointContainer = ranged->transform();
            }

            // One spot for each prey of the default reply, 3 units beyond the barrier's far face
            // at z 5.
            for (float x : {-3.0f, 0.0f, 3.0f}) {
                auto spot = SceneObject::Create("Spot")->AddComponent<Controllers::ChannelController>();
                spot->transform()->SetPosition({x, 0, 8});
                // Turns the spot towards −z, so it faces the barrier and the player.
                spot->transform()->SetRotation(Engine::Quaternion::LookRotation({0, 0, -1}));
                spot->isAttackSpot = true;
                spot->tags = PreyTags::SMALL | PreyTags::BIG | PreyTags::HUMANOID | PreyTags::ANIMAL | PreyTags::MUTANT |
                             PreyTags::FLYING | PreyTags::RANGED;
            }

            auto panel = SceneObject::CreateUI("Radar");
            // The switch, the label and the button are wired by hand here, since there is no
            // prefab to bring them. The label and the button are children of the panel and so
            // belong to it.
            auto radar = panel->AddComponent<Controllers::RadarController>();
            radar->visibilityStateSwitch = panel->AddComponent<Views::StateSwitch::TarskStateSwitch>();
            radar->visibilityStateSwitch->data.states = ZEV::Base::SerializableList<std::string>({"visible", "hidden"});
            radar->remainingUses = SceneObject::CreateUI("Uses", panel->transform())->AddComponent<Engine::TextLabel>();
            radar->respawnButton = SceneObject::CreateUI("Respawn", panel->transform())->AddComponent<Views::TarskButton>();
        });
    }
};

} // namespace Tarsk::Minigame::Testing
