#pragma once
// Test support for prey: a fixture prey (capsule body, two hit colliders of which one is on the layer
// "Explosion", one weak point, three ragdoll bones, a look-at constraint limited to ±60°, a recording
// head-up display and sounds, a death effect), its animation state machine, a straight path, and a
// hunt context with the pool, the hunt's random source, the player rig and the player camera.
#include <memory>
#include <string>
#include <vector>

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
#include "minigame/ground/StandardHunt.h"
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
               const std::shared_ptr<Model::PreyModel>&, Controllers::PreyController&) override;
    void SetStealthMode() override;
    void SetRegularMode() override;
    void SetIsVisible(bool visible) override;
    void SetIsWeakPointAimed(bool aimed) override;

    ENGINE_DECLARE_FIELDS(RecordingHud)
};

// A sound that notes its name in a shared log.
class RecordingSound : public Architecture::SO::AudioEvent {
public:
    std::string label;
    std::shared_ptr<std::vector<std::string>> log;
    void Play(const Engine::Ref<Engine::AudioSource>&) override;
    ENGINE_DECLARE_FIELDS(RecordingSound)
};

// The prey's state machine (the hunt ground's): a looping locomotion state with root motion, an attack
// state whose blow calls `attackEvent` halfway through each 1 s loop, a death state.
using Ground::PreyAnimations;

Engine::Ref<Engine::AnimatorController> DissolveAnimations();

// A straight path along +z of the given length, starting at `from`.
Engine::Ref<Engine::BezierPath> StraightPath(Engine::Vector3 from = {}, float length = 1000);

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
    Model::MinigameModel& Ground(Engine::Vector3 playerAt = {0, 0, -20});

    std::shared_ptr<Model::PreyModel> PreyModel(float hp = 100);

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

    Parts BuildParts(const PreyOptions& o);

    void Configure(Controllers::PreyController& prey, const Parts& p, const PreyOptions& o);

    template <class Controller = Controllers::PreyController>
    Engine::Ref<Controller> SetUpPrey(const PreyOptions& o = {}, float hp = 100) {
        auto prey = MakePrey<Controller>(o);
        prey->Setup(context, HuntPtr(), PreyModel(hp), path);
        return prey;
    }

    static Engine::Animator& Anim(const Engine::Ref<Controllers::PreyController>& prey);

    RecordingHud& Hud(const Engine::Ref<Controllers::PreyController>& prey);

    static void Frames(int n, float dt = 0.1f);
};

} // namespace Tarsk::Minigame::Testing
