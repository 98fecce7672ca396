#pragma once
// Test support for prey: a fixture prey (capsule body, two hit colliders of which one is on the layer
// "Explosion", one weak point, three ragdoll bones, a look-at constraint limited to ±60°, a recording
// head-up display and sounds, a death effect), its animation state machine, a straight path, and a
// hunt context with the pool, the hunt's random source, the player rig and the player camera.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/paths/BezierPath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/AudioEvent.h"
#include "game/audio/SfxData.h"
#include "game/hunt/ProceduralFlinch.h"
#include "minigame/flow/HuntRandom.h"
#include "minigame/location/LocationCameraController.h"
#include "minigame/location/PathFollower.h"
#include "minigame/prey/DeathVFX.h"
#include "minigame/prey/PreyController.h"
#include "minigame/prey/PreyHitColliderTag.h"
#include "minigame/prey/PreyHUDController.h"
#include "minigame/prey/WeakPointController.h"
#include "minigame/shooting/PlayerController.h"
#include "minigame/tests/support/HuntFixture.h"

namespace Tarsk::Minigame::Testing {

// Notes the calls the prey controller makes on its head-up display.
class RecordingHud : public Controllers::PreyHUDController {
public:
    int setups = 0;
    std::vector<std::string> calls;
    bool weakPointAimed = false;

    void Setup(const std::shared_ptr<IContext>&, const std::shared_ptr<Model::MinigameModel>&,
               const std::shared_ptr<Model::PreyModel>&, Controllers::PreyController&) override {
        ++setups;
    }
    void SetStealthMode() override { calls.push_back("stealth"); }
    void SetRegularMode() override { calls.push_back("regular"); }
    void SetIsVisible(bool visible) override { calls.push_back(visible ? "visible" : "hidden"); }
    void SetIsWeakPointAimed(bool aimed) override { weakPointAimed = aimed; }

    ENGINE_DERIVED_FIELDS(RecordingHud, Controllers::PreyHUDController)
};

// A sound that notes its name in a shared log.
class RecordingSound : public Architecture::SO::AudioEvent {
public:
    std::string label;
    std::shared_ptr<std::vector<std::string>> log;
    void Play(const Engine::Ref<Engine::AudioSource>&) override {
        if (log) log->push_back(label);
    }
    ENGINE_DERIVED_FIELDS(RecordingSound, Architecture::SO::AudioEvent)
};

// The prey's state machine: a looping locomotion state with root motion, an attack state whose blow
// calls `attackEvent` halfway through each 1 s loop, a death state.
inline Engine::Ref<Engine::AnimatorController> PreyAnimations(const std::string& attackEvent, float rootSpeed) {
    using Type = Engine::AnimatorControllerParameterType;
    auto c = Engine::Object::Create<Engine::AnimatorController>();
    auto param = [&](const char* name, Type type, float defaultFloat = 0) {
        Engine::AnimatorControllerParameter p;
        p.name = name;
        p.type = type;
        p.defaultFloat = defaultFloat;
        c->parameters.push_back(p);
    };
    param("MoveState", Type::Int);
    param("MovementSpeedMultiplier", Type::Float, 1);
    for (const char* name : {"Offset", "IdleBlend", "RunBlend", "WalkBlend", "AttackBlend", "DeathBlend", "AlertBlend"})
        param(name, Type::Float);
    for (const char* name : {"Attack", "Dead", "IsStunned"}) param(name, Type::Bool);
    for (const char* name : {"Scream", "StartStun"}) param(name, Type::Trigger);

    using Mode = Engine::AnimatorConditionMode;
    Engine::AnimatorControllerLayer layer;
    Engine::AnimatorState locomotion;
    locomotion.name = "Locomotion";
    locomotion.loop = true;
    locomotion.rootVelocity = Engine::Vector3(0, 0, rootSpeed);
    Engine::AnimatorState attack;
    attack.name = "Attack";
    attack.loop = true;
    attack.events = {Engine::AnimationEvent{0.5f, attackEvent}};
    attack.transitions = {Engine::AnimatorStateTransition{"Locomotion", {{Mode::IfNot, "Attack", 0}}, false, 1}};
    Engine::AnimatorState dead;
    dead.name = "Dead";
    Engine::AnimatorState stun;
    stun.name = "Stun";
    stun.loop = true;
    stun.transitions = {Engine::AnimatorStateTransition{"Locomotion", {{Mode::IfNot, "IsStunned", 0}}, false, 1}};
    Engine::AnimatorState scream;
    scream.name = "Scream";
    scream.transitions = {Engine::AnimatorStateTransition{"Locomotion", {}, true, 1}};
    layer.states = {locomotion, attack, dead, stun, scream};
    layer.anyStateTransitions = {
        Engine::AnimatorStateTransition{"Dead", {{Mode::If, "Dead", 0}}, false, 1},
        Engine::AnimatorStateTransition{"Stun", {{Mode::If, "StartStun", 0}, {Mode::IfNot, "Dead", 0}}, false, 1},
        Engine::AnimatorStateTransition{"Scream", {{Mode::If, "Scream", 0}, {Mode::IfNot, "Dead", 0}}, false, 1},
        Engine::AnimatorStateTransition{"Attack", {{Mode::If, "Attack", 0}, {Mode::IfNot, "Dead", 0}}, false, 1}};
    c->layers.push_back(layer);
    return c;
}

inline Engine::Ref<Engine::AnimatorController> DissolveAnimations() {
    auto c = Engine::Object::Create<Engine::AnimatorController>();
    Engine::AnimatorControllerParameter p;
    p.name = "Dissolve";
    p.type = Engine::AnimatorControllerParameterType::Trigger;
    c->parameters.push_back(p);
    Engine::AnimatorControllerLayer layer;
    Engine::AnimatorState still;
    still.name = "Still";
    Engine::AnimatorState dissolve;
    dissolve.name = "Dissolve";
    layer.states = {still, dissolve};
    layer.anyStateTransitions = {Engine::AnimatorStateTransition{"Dissolve", {{Engine::AnimatorConditionMode::If, "Dissolve", 0}}, false, 1}};
    c->layers.push_back(layer);
    return c;
}

// A straight path along +z of the given length, starting at `from`.
inline Engine::Ref<Engine::BezierPath> StraightPath(Engine::Vector3 from = {}, float length = 1000) {
    auto path = Engine::SceneObject::Create("Path")->AddComponent<Engine::BezierPath>();
    std::vector<Engine::PathPoint> points;
    for (int i = 0; i < 4; ++i) points.push_back({from + Engine::Vector3(0, 0, length * static_cast<float>(i) / 3), 0});
    path->SetPath(points, false, Engine::BezierControlMode::Free, 0);
    return path;
}

struct PreyOptions {
    Model::LocomotionType locomotion = Model::LocomotionType::ModelDriven;
    std::string attackEvent = "OnAttack";
    float rootSpeed = 2;
    bool ragdoll = false;
    int bones = 3;
    bool lookAt = true;
    bool deathEffect = true;
    bool flinch = false;
};

class PreyTest : public HuntTest {
protected:
    int seed = 7;
    std::shared_ptr<Systems::HuntRandom> random;
    Engine::Ref<Controllers::PlayerController> player;
    Engine::Ref<Controllers::LocationCameraController> camera;
    std::shared_ptr<std::vector<std::string>> sounds = std::make_shared<std::vector<std::string>>();
    Engine::Ref<Architecture::SO::PreySFXData> sfx;
    Engine::Ref<Engine::BezierPath> path;

    // The prey's content values; each prey gets its own record.
    std::function<void(Content::Model::Animals::PreyContentModel&)> configureContent;

    // The hunt with its context systems; the player stands at `playerAt`, the camera 1.5 above.
    Model::MinigameModel& Ground(Engine::Vector3 playerAt = {0, 0, -20}) {
        auto& hunt = Hunt();
        if (random) return hunt;
        random = context->Add<Systems::HuntRandom>(std::make_shared<Systems::HuntRandom>(seed));
        player = Engine::SceneObject::Create("Player")->AddComponent<Controllers::PlayerController>();
        player->transform()->SetPosition(playerAt);
        context->Add<Controllers::PlayerController>(player.Lock());
        camera = Engine::SceneObject::Create("Camera")->AddComponent<Controllers::LocationCameraController>();
        camera->transform()->SetPosition(playerAt + Engine::Vector3(0, 1.5f, 0));
        camera->cachedPlacement = camera->transform();
        hunt.SetPlayerCamera(camera);
        hunt.SetPhase(Systems::MinigamePhase::Stealth);
        sfx = Engine::Object::Create<Architecture::SO::PreySFXData>();
        auto sound = [&](const char* label) {
            auto s = Engine::Object::Create<RecordingSound>();
            s->label = label;
            s->log = sounds;
            return Engine::Ref<Architecture::SO::AudioEvent>(s);
        };
        sfx->attack = sound("attack");
        sfx->idle = sound("idle");
        sfx->dead = sound("dead");
        sfx->alert = sound("alert");
        path = StraightPath();
        return hunt;
    }

    std::shared_ptr<Model::PreyModel> PreyModel(float hp = 100) {
        Ground();
        auto content = std::make_shared<Content::Model::Animals::PreyContentModel>();
        content->id = "prey";
        content->stealthMovementSpeedIfNotOnAnimator = 1;
        content->rushMovementSpeedIfNotOnAnimator = 4;
        content->slowDownPercentOnHit = 0.5f;
        content->minStaggerForStun = 1000;
        content->stunDuration = 1;
        content->damage = 10;
        content->projectileSpeed = 20;
        if (configureContent) configureContent(*content);
        return std::make_shared<Model::PreyModel>(1, content, hp, 100, 1, true, blackboard);
    }

    // The fixture prey, not yet set up.
    template <class Controller = Controllers::PreyController>
    Engine::Ref<Controller> MakePrey(const PreyOptions& o = {}) {
        Parts parts = BuildParts(o);
        auto prey = parts.root->AddComponent<Controller>();
        Configure(*prey, parts, o);
        parts.root->SetActive(true);
        return prey;
    }

    struct Parts {
        Engine::Ref<Engine::SceneObject> root;
        Engine::Ref<Engine::Animator> animator;
        Engine::Ref<Engine::NavigationAgent> agent;
        Engine::Ref<Controllers::PathFollower> follower;
        Engine::Ref<Engine::CapsuleCollider> body;
        Engine::Ref<Engine::AudioSource> audio;
        Engine::Ref<Engine::RigBuilder> rigBuilder;
        Engine::Ref<Controllers::WeakPointController> weakPoint;
        Engine::Ref<Engine::AimConstraint> aim;
        Engine::Ref<RecordingHud> hud;
    };

    Parts BuildParts(const PreyOptions& o) {
        Ground();
        Parts parts;
        auto root = Engine::SceneObject::Create("Prey");
        parts.root = root;
        root->SetActive(false);
        auto at = [&](const char* name, Engine::Vector3 local) -> Engine::Ref<Engine::SceneObject> {
            auto child = Engine::SceneObject::Create(name, root->transform());
            child->transform()->SetLocalPosition(local);
            return child;
        };
        auto animator = root->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(PreyAnimations(o.attackEvent, o.rootSpeed));
        auto agent = root->AddComponent<Engine::NavigationAgent>();
        auto follower = root->AddComponent<Controllers::PathFollower>();
        auto body = root->AddComponent<Engine::CapsuleCollider>();
        auto audio = root->AddComponent<Engine::AudioSource>();
        auto rigBuilder = root->AddComponent<Engine::RigBuilder>();

        auto hitBody = at("HitBody", {0, 1, 0});
        hitBody->SetLayer(Engine::LayerMask::NameToLayer("Prey"));
        hitBody->AddComponent<Engine::SphereCollider>();
        hitBody->AddComponent<Controllers::PreyHitColliderTag>();
        auto hitBlast = at("HitBlast", {0, 1, 0});
        hitBlast->SetLayer(Engine::LayerMask::NameToLayer("Explosion"));
        hitBlast->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
        hitBlast->AddComponent<Controllers::PreyHitColliderTag>();

        auto weak = at("WeakPoint", {0, 1.5f, 0.5f});
        weak->AddComponent<Engine::SphereCollider>();
        auto weakPoint = weak->AddComponent<Controllers::WeakPointController>();
        weakPoint->radius = 0.5f;

        for (int i = 0; i < o.bones; ++i) {
            auto bone = at(("Bone" + std::to_string(i)).c_str(), {0, 0.5f + 0.5f * static_cast<float>(i), 0});
            bone->AddComponent<Engine::Rigidbody>()->SetMass(2);
        }
        Engine::Ref<Engine::AimConstraint> aim;
        if (o.lookAt) {
            auto head = at("Head", {0, 1.8f, 0.4f});
            aim = head->AddComponent<Engine::AimConstraint>();
            aim->data.constrainedObject = head->transform();
            aim->data.limits = Engine::Vector2(-60, 60);
        }
        auto hud = at("Hud", {0, 2.2f, 0})->AddComponent<RecordingHud>();
        if (o.deathEffect) {
            auto vfx = at("DeathVFX", {});
            vfx->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(DissolveAnimations());
            auto effect = vfx->AddComponent<Controllers::DeathVFX>();
            effect->sinkingDownCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        }

        if (o.flinch) root->AddComponent<ProceduralFlinch>();
        parts.animator = animator;
        parts.agent = agent;
        parts.follower = follower;
        parts.body = body;
        parts.audio = audio;
        parts.rigBuilder = rigBuilder;
        parts.weakPoint = weakPoint;
        parts.aim = aim;
        parts.hud = hud;
        return parts;
    }

    void Configure(Controllers::PreyController& prey, const Parts& p, const PreyOptions& o) {
        prey.useProceduralFlinchAnimation = o.flinch;
        prey.locomotionType = o.locomotion;
        prey.audioSource = p.audio;
        prey.sfx = sfx;
        prey.agent = p.agent;
        prey.animation = p.animator;
        prey.follower = p.follower;
        prey.collider = p.body;
        prey.headPlacement = p.hud->transform();
        prey.weakPoints = {p.weakPoint};
        prey.lookAtAimConstraint = p.aim;
        prey.useRagdoll = o.ragdoll;
        prey.rig = p.rigBuilder;
        prey.hudController = p.hud;
    }


    template <class Controller = Controllers::PreyController>
    Engine::Ref<Controller> SetUpPrey(const PreyOptions& o = {}, float hp = 100) {
        auto prey = MakePrey<Controller>(o);
        prey->Setup(context, HuntPtr(), PreyModel(hp), path);
        return prey;
    }

    static Engine::Animator& Anim(const Engine::Ref<Controllers::PreyController>& prey) { return *prey->animation; }

    RecordingHud& Hud(const Engine::Ref<Controllers::PreyController>& prey) {
        return static_cast<RecordingHud&>(*prey->HudController());
    }

    static void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Engine::Application::Step(dt);
    }
};

} // namespace Tarsk::Minigame::Testing
