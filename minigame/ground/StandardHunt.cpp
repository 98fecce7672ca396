/*
 * Assembles a hunt from code: settings with their input actions and sounds, the prey with its
 * animation state machine, weapon, audio objects and the location scene. The two Register
 * functions hand named factories to the engine, and the prey factory builds on BuildStandardPrey,
 * which in turn calls PreyAnimations; BuildStandardHuntSettings returns its objects directly to
 * the caller. The pieces are tied together by strings such as action paths, parameter names, tags
 * and layers, so renaming one end means renaming the other. The caller's callbacks are copied into
 * the factories, because those run after registration has returned.
 */
#include "minigame/ground/StandardHunt.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/input/InputActionAsset.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/audio/AudioEvent.h"
#include "game/audio/SimpleAudioEvent.h"
#include "game/content/MinigamePhase.h"
#include "game/context/GameSettings.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "minigame/flow/MinigameSettings.h"
#include "minigame/flow/MinigameWindowContent.h"
#include "minigame/flow/ScoringViewSettings.h"
#include "minigame/location/ChannelController.h"
#include "minigame/location/LocationCameraController.h"
#include "minigame/location/PathFollower.h"
#include "minigame/location/RadarController.h"
#include "minigame/prey/BarrierController.h"
#include "minigame/prey/PreyController.h"
#include "minigame/prey/PreyHUDController.h"
#include "minigame/prey/PreyHitColliderTag.h"
#include "minigame/prey/WeakPointController.h"
#include "minigame/shooting/PlayerController.h"

// No field is listed, so shots and failShots are left out of the weapon's stored fields.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Minigame::Ground::CountingRaycastWeapon,
                             Tarsk::Controllers::RaycastWeaponController)

namespace Tarsk::Minigame::Ground {

namespace {

using Content::Model::Animals::PreyTags;

// Every tag an attack spot can take.
const PreyTags AllTags = PreyTags::SMALL | PreyTags::BIG | PreyTags::HUMANOID | PreyTags::ANIMAL |
                         PreyTags::MUTANT | PreyTags::FLYING | PreyTags::RANGED;

Engine::InputActionDefinition Action(const char* name, Engine::InputActionType type, const char* binding) {
    Engine::InputActionDefinition d;
    d.name = name;
    d.type = type;
    d.bindings = {binding};
    return d;
}

} // namespace

std::string StandardHuntNames::PreyAsset(const std::string& species) {
    return "prey_" + species;
}

void CountingRaycastWeapon::Shoot(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                  const Engine::Vector3& direction) {
    // Throws before counting, so a failed shot neither raises shots nor reaches the base weapon. A
    // shot whose base call throws is still counted.
    if (failShots) throw std::runtime_error("the weapon broke");
    ++shots;
    RaycastWeaponController::Shoot(position, rotation, direction);
}

Project::Settings::ScoringViewSettings StandardScoringView() {
    using Bucket = Project::Settings::ScoringViewSettings::DisplayBucket;
    Project::Settings::ScoringViewSettings v;
    v.primaryKillSettings.displayBuckets.Set(Bucket::PrimaryKill, 1);
    v.secondaryKillSettings.displayBuckets.Set(Bucket::SecondaryKill, 1);
    // Stealth and weak point scores land in one shared bucket: 100 of each would give
    // ComboAndSkill 200.
    v.stealthKillSettings.displayBuckets.Set(Bucket::ComboAndSkill, 1);
    v.weakPointKillSettings.displayBuckets.Set(Bucket::ComboAndSkill, 1);
    v.barrierSettings.displayBuckets.Set(Bucket::Barrier, 1);
    v.comboSettings.levels.resize(3);
    return v;
}

Engine::Ref<Architecture::SO::AudioEvent> StandardSound(const char* label) {
    auto sound = Engine::Object::Create<Architecture::SO::SimpleAudioEvent>();
    // 4410 samples at 44100 per second last 0.1 s; the music clips below, with 44100 samples, last
    // 1 s.
    sound->clip = Engine::AudioClip::Create(label, 4410, 1, 44100);
    return sound;
}

// Calls sound once for each of the four cues; an empty std::function would throw
// std::bad_function_call at the first of them.
StandardHuntSettings BuildStandardHuntSettings(const SoundFactory& sound) {
    StandardHuntSettings built;
    built.actions = Engine::Object::Create<Engine::InputActionAsset>();
    built.actions->maps.push_back(Engine::InputActionMap{
        "Hunt",
        {Action("Look", Engine::InputActionType::Value, "<KTVRVirtualDevice>/look"),
         Action("AimOrShoot", Engine::InputActionType::Button, "<KTVRVirtualDevice>/shoot"),
         Action("Evacuate", Engine::InputActionType::Button, "<KTVRVirtualDevice>/evacuate")}});
    auto& settings = built.settings = Engine::Object::Create<Project::Settings::MinigameSettings>();
    // Each path is the map name, a slash and the action name, and has to match the map filled in
    // above.
    settings->input.lookAroundAction = {built.actions, "Hunt/Look"};
    settings->input.aimOrShootAction = {built.actions, "Hunt/AimOrShoot"};
    settings->input.evacuateAction = {built.actions, "Hunt/Evacuate"};
    settings->input.baseFocalLength = 30;
    // The three phases get the single bits 1, 2 and 4, so no two camera masks overlap.
    settings->preparation.camera.cullingMask = 1;
    settings->stealth.camera.cullingMask = 2;
    // StealthPhase::Run passes this to the shooting model; the stealth phase is thus set up with
    // twice the rush multiplier of 1.
    settings->stealth.damageMultiplier = 2;
    settings->rush.camera.cullingMask = 4;
    settings->rush.damageMultiplier = 1;
    settings->slomoDuration = 1;
    settings->idleSpeed = 1;
    settings->scoringViewSettings = StandardScoringView();
    settings->audio.hunt = sound("hunt");
    settings->audio.weakpoint = sound("weakpoint");
    settings->audio.weakpointKill = sound("weakpointKill");
    settings->audio.stealthKill = sound("stealthKill");

    built.gameSettings = Engine::Object::Create<Project::Settings::GameSettings>();
    built.gameSettings->mainScreenClip = Engine::AudioClip::Create("main", 44100, 1, 44100);
    built.gameSettings->miniGameClip = Engine::AudioClip::Create("hunt", 44100, 1, 44100);
    built.gameSettings->rewardScreenClip = Engine::AudioClip::Create("reward", 44100, 1, 44100);
    return built;
}

Engine::Ref<Engine::AnimatorController> PreyAnimations(const std::string& attackEvent, float rootSpeed) {
    using Type = Engine::AnimatorControllerParameterType;
    auto c = Engine::Object::Create<Engine::AnimatorController>();
    // The transition conditions below refer to these parameters by name, so a name used there has
    // to be declared here.
    auto param = [&](const char* name, Type type, float defaultFloat = 0) {
        Engine::AnimatorControllerParameter p;
        p.name = name;
        p.type = type;
        p.defaultFloat = defaultFloat;
        c->parameters.push_back(p);
    };
    param("MoveState", Type::Int);
    param("MovementSpeedMultiplier", Type::Float, 1);
    for (const char* name :
         {"Offset", "IdleBlend", "RunBlend", "WalkBlend", "AttackBlend", "DeathBlend", "AlertBlend"})
        param(name, Type::Float);
    for (const char* name : {"Attack", "Dead", "IsStunned"})
        param(name, Type::Bool);
    // A trigger starts a stun or a scream once; the bools above hold for as long as they are set.
    for (const char* name : {"Scream", "StartStun"})
        param(name, Type::Trigger);

    using Mode = Engine::AnimatorConditionMode;
    Engine::AnimatorControllerLayer layer;
    Engine::AnimatorState locomotion;
    locomotion.name = "Locomotion";
    locomotion.loop = true;
    // Root motion runs along the local z axis; BuildStandardPrey passes 0, so there the animation
    // does not move the prey.
    locomotion.rootVelocity = Engine::Vector3(0, 0, rootSpeed);
    Engine::AnimatorState attack;
    attack.name = "Attack";
    attack.loop = true;
    attack.events = {Engine::AnimationEvent{0.5f, attackEvent}};
    attack.transitions = {
        Engine::AnimatorStateTransition{"Locomotion", {{Mode::IfNot, "Attack", 0}}, false, 1}};
    Engine::AnimatorState dead;
    // Has no transition of its own, so a dead prey stays here.
    dead.name = "Dead";
    Engine::AnimatorState stun;
    // StartStun brings the prey in and IsStunned keeps it there: with the trigger alone, the false
    // bool would send it straight back to Locomotion.
    stun.name = "Stun";
    stun.loop = true;
    stun.transitions = {
        Engine::AnimatorStateTransition{"Locomotion", {{Mode::IfNot, "IsStunned", 0}}, false, 1}};
    Engine::AnimatorState scream;
    scream.name = "Scream";
    // No condition here: the scream does not loop and leaves at its exit time of 1, the end of one
    // pass.
    scream.transitions = {Engine::AnimatorStateTransition{"Locomotion", {}, true, 1}};
    // The states are copied here, so a later change to a local such as attack would not reach the
    // layer.
    layer.states = {locomotion, attack, dead, stun, scream};
    // These apply from whatever state is active. The entries after the first also demand that Dead
    // is false: with Attack and Dead both true only the death matches, and no stun, scream or
    // attack can pull a prey out of it.
    layer.anyStateTransitions = {
        Engine::AnimatorStateTransition{"Dead", {{Mode::If, "Dead", 0}}, false, 1},
        Engine::AnimatorStateTransition{
            "Stun", {{Mode::If, "StartStun", 0}, {Mode::IfNot, "Dead", 0}}, false, 1},
        Engine::AnimatorStateTransition{
            "Scream", {{Mode::If, "Scream", 0}, {Mode::IfNot, "Dead", 0}}, false, 1},
        Engine::AnimatorStateTransition{
            "Attack", {{Mode::If, "Attack", 0}, {Mode::IfNot, "Dead", 0}}, false, 1}};
    c->layers.push_back(layer);
    return c;
}

// Builds the parts first and wires them into the PreyController at the end, so each reference it
// gets already exists.
Engine::Ref<Engine::SceneObject> BuildStandardPrey(Model::LocomotionType locomotion,
                                                   const PreyHudFactory& makeHud) {
    auto root = Engine::SceneObject::Create("Prey");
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
    // Both hit objects share this layer and differ by tag, which is how body and weak point can be
    // told apart.
    const int preyLayer = Engine::LayerMask::NameToLayer("Prey");

    auto hitBody = at("HitBody", {0, 1, 0});
    hitBody->SetLayer(preyLayer);
    hitBody->SetTag("Prey");
    hitBody->AddComponent<Engine::SphereCollider>();
    hitBody->AddComponent<Controllers::PreyHitColliderTag>();

    auto head = at("Head", {0, 1.6f, 0});
    auto weak = at("WeakPoint", {0, 1.6f, 0.5f});
    weak->SetLayer(preyLayer);
    weak->SetTag("WeakPoint");
    // The collider and the WeakPointController each hold the radius; change both 0.3 values
    // together.
    weak->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
    weak->AddComponent<Controllers::PreyHitColliderTag>();
    auto weakPoint = weak->AddComponent<Controllers::WeakPointController>();
    weakPoint->radius = 0.3f;
    auto hudObject = at("Hud", {0, 2.2f, 0});
    Engine::Ref<Controllers::PreyHUDController> hud =
        makeHud ? makeHud(*hudObject) : hudObject->AddComponent<Controllers::PreyHUDController>();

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
    prey->ChanceOfCannedDeath = 1;
    prey->rig = rigBuilder;
    prey->hudController = hud;
    return root;
}

void RegisterStandardHuntTemplates(const StandardHuntTemplates& templates) {
    Project::Code::States::RegisterMinigameWindowTemplate();
    Engine::Assets::RegisterTemplate(StandardHuntNames::Weapon, [] {
        auto weapon = Engine::SceneObject::Create("StandardWeapon");
        weapon->AddComponent<CountingRaycastWeapon>();
        return weapon;
    });
    // One crosshair object is made now, at registration, while the weapon and prey are built by
    // their factories.
    Engine::Assets::RegisterAsset(StandardHuntNames::Crosshair,
                                  Engine::Ref<Engine::Object>(Engine::SceneObject::CreateUI("Crosshair")));
    // species points to a string constant from the Species array, so the captured pointer stays
    // valid after the loop.
    for (const char* species : StandardHuntNames::Species)
        Engine::Assets::RegisterTemplate(StandardHuntNames::PreyAsset(species), [templates, species] {
            const bool still = templates.standsStill && templates.standsStill(species);
            return BuildStandardPrey(
                still ? Model::LocomotionType::Static : Model::LocomotionType::ModelDriven, templates.hud);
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
        m->AddGroup("Master/UI");
        for (const char* name : {"Base", "Preparation", "Stealth", "Rush"})
            m->AddSnapshot(name);
        m->ExposeParameter("sfxVol", 0);
        m->ExposeParameter("musicVol", 0);
        return m;
    });
}

void RegisterStandardHuntScene(std::function<bool()> withBarrier) {
    // The callback is moved into the scene builder, which calls it during the build, so the
    // barrier can differ between loads of one registration.
    Engine::SceneManager::AddBuildScene(StandardHuntNames::Scene, [withBarrier = std::move(withBarrier)] {
        using Engine::SceneObject;
        using Systems::MinigamePhase;
        auto rig = SceneObject::Create("PlayerRig");
        auto playerController = rig->AddComponent<Controllers::PlayerController>();
        playerController->angleX = {-30, 30};
        playerController->angleY = {-90, 90};
        auto head = SceneObject::Create("Head", rig->transform());
        head->transform()->SetLocalPosition({0, 1.5f, 0});
        playerController->head = head->transform();
        auto cameraController = head->AddComponent<Controllers::LocationCameraController>();
        cameraController->cachedPlacement = head->transform();
        cameraController->camera = head->AddComponent<Engine::Camera>();
        // Equals baseFocalLength in BuildStandardHuntSettings; the two literals are separate, so
        // change them together.
        cameraController->camera->SetFocalLength(30);
        // Each listed phase gets its own virtual camera, parented to the head without an offset,
        // so they all follow it.
        for (auto phase : {MinigamePhase::Preparation, MinigamePhase::Stealth, MinigamePhase::Rush,
                           MinigamePhase::Cutscene, MinigamePhase::End})
            cameraController->cameras.push_back(
                {phase,
                 SceneObject::Create("VCam", head->transform())->AddComponent<Engine::VirtualCamera>()});

        // This object exists with or without a barrier; when the callback says no, it stays an
        // untagged object with no collider or controller.
        auto barrier = SceneObject::Create("Barrier");
        if (!withBarrier || withBarrier()) {
            barrier->SetTag("Barrier");
            barrier->transform()->SetPosition({0, 0, 4.5f});
            auto box = barrier->AddComponent<Engine::BoxCollider>();
            // Centred on z 4.5 with depth 1, the box spans z 4 to 5, and its width of 12 spans x
            // -6 to 6.
            box->SetSize({12, 3, 1});
            barrier->AddComponent<Engine::AudioSource>();
            auto controller = barrier->AddComponent<Controllers::BarrierController>();
            controller->totalLevelsOfDestruction = 4;
            auto ranged = SceneObject::Create("Ranged", barrier->transform());
            // These are world positions, so the barrier's own z of 4.5 is not added: i = 0, 1, 2
            // gives x = -3, 0, 3 at z = 5, on the face of the box away from the player.
            for (int i = 0; i < 3; ++i)
                SceneObject::Create("r" + std::to_string(i), ranged->transform())
                    ->transform()
                    ->SetPosition({static_cast<float>(i - 1) * 3, 0, 5});
            // Both containers are the same object, so both kinds of attack share the three points.
            controller->rangedAttackPointContainer = ranged->transform();
            controller->swarmAttackPointContainer = ranged->transform();
        }

        for (float x : {-3.0f, 0.0f, 3.0f}) {
            auto spot = SceneObject::Create("Spot")->AddComponent<Controllers::ChannelController>();
            spot->transform()->SetPosition({x, 0, 8});
            // The spots lie at z 8 and look along -z, back towards the player rig at the origin.
            spot->transform()->SetRotation(Engine::Quaternion::LookRotation({0, 0, -1}));
            spot->isAttackSpot = true;
            spot->tags = AllTags;
        }

        auto panel = SceneObject::CreateUI("Radar");
        // StealthPhase::Run finds this controller by its type, so the panel's name does not matter
        // to it.
        auto radar = panel->AddComponent<Controllers::RadarController>();
        radar->visibilityStateSwitch = panel->AddComponent<Views::StateSwitch::TarskStateSwitch>();
        radar->visibilityStateSwitch->data.states =
            ZEV::Base::SerializableList<std::string>({"visible", "hidden"});
        radar->remainingUses =
            SceneObject::CreateUI("Uses", panel->transform())->AddComponent<Engine::TextLabel>();
        radar->respawnButton =
            SceneObject::CreateUI("Respawn", panel->transform())->AddComponent<Views::TarskButton>();
    });
}

} // namespace Tarsk::Minigame::Ground
