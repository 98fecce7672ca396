/*
 * Builds a prey and the hunt around it by hand, and replaces its display and sounds with recorders
 * that tests can read. Ground() sets up the hunt once; PreyModel() and BuildParts() both call it,
 * so either may come first in a test. MakePrey() runs BuildParts(), adds the controller, lets
 * Configure() wire it and activates the root, and SetUpPrey() goes on to the controller's Setup
 * with the shared path. The sound recorders write to one list, which keeps their order across
 * labels.
 */
#include "minigame/tests/support/PreyFixture.h"

ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Minigame::Testing::RecordingHud, Tarsk::Controllers::PreyHUDController)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Minigame::Testing::RecordingSound, Tarsk::Architecture::SO::AudioEvent)

namespace Tarsk::Minigame::Testing {

void RecordingHud::Setup(const std::shared_ptr<IContext>&, const std::shared_ptr<Model::MinigameModel>&,
                         const std::shared_ptr<Model::PreyModel>&, Controllers::PreyController&) {
    // Does not call the base Setup, so setting up a prey leaves this display with nothing but a
    // raised counter.
    ++setups;
}

void RecordingHud::SetStealthMode() {
    calls.push_back("stealth");
}

void RecordingHud::SetRegularMode() {
    calls.push_back("regular");
}

void RecordingHud::SetIsVisible(bool visible) {
    calls.push_back(visible ? "visible" : "hidden");
}

void RecordingHud::SetIsWeakPointAimed(bool aimed) {
    // Only the latest value is kept, and it stays out of calls, so aiming does not disturb a
    // test's expected list of modes and visibility.
    weakPointAimed = aimed;
}

void RecordingSound::Play(const Engine::Ref<Engine::AudioSource>&) {
    // Without a log the call does nothing, rather than dereference null.
    if (log) log->push_back(label);
}

Engine::Ref<Engine::AnimatorController> DissolveAnimations() {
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
    // From whichever state is current, the "Dissolve" trigger is the one condition for entering
    // the state of the same name.
    layer.anyStateTransitions = {Engine::AnimatorStateTransition{
        "Dissolve", {{Engine::AnimatorConditionMode::If, "Dissolve", 0}}, false, 1}};
    c->layers.push_back(layer);
    return c;
}

Engine::Ref<Engine::BezierPath> StraightPath(Engine::Vector3 from, float length) {
    auto path = Engine::SceneObject::Create("Path")->AddComponent<Engine::BezierPath>();
    std::vector<Engine::PathPoint> points;
    // Four points spaced by thirds of the length: a length of 900 gives z offsets 0, 300, 600 and
    // 900.
    for (int i = 0; i < 4; ++i)
        points.push_back({from + Engine::Vector3(0, 0, length * static_cast<float>(i) / 3), 0});
    path->SetPath(points, false, Engine::BezierControlMode::Free, 0);
    return path;
}

Model::MinigameModel& PreyTest::Ground(Engine::Vector3 playerAt) {
    auto& hunt = Hunt();
    // random doubles as the mark that the ground is built. A later call returns the same hunt and
    // ignores playerAt, so a test that wants another position must call Ground() before
    // PreyModel() or BuildParts(), which use the default.
    if (random) return hunt;
    // The seed is read here once; changing the field afterwards does not affect this source.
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

std::shared_ptr<Model::PreyModel> PreyTest::PreyModel(float hp) {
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
    // Runs after the defaults so that it can override any of them.
    if (configureContent) configureContent(*content);
    return std::make_shared<Model::PreyModel>(1, content, hp, 100, 1, true, blackboard);
}

PreyTest::Parts PreyTest::BuildParts(const PreyOptions& o) {
    Ground();
    Parts parts;
    auto root = Engine::SceneObject::Create("Prey");
    parts.root = root;
    // The root stays inactive while it has no controller; MakePrey() switches it on once
    // Configure() has filled the fields, so nothing is active half wired.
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
        // Three bones sit at heights 0.5, 1 and 1.5.
        auto bone = at(("Bone" + std::to_string(i)).c_str(), {0, 0.5f + 0.5f * static_cast<float>(i), 0});
        bone->AddComponent<Engine::Rigidbody>()->SetMass(2);
    }
    // Stays null without lookAt, and Configure() passes that null on to the controller.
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

// Fills by hand the references the controller works with. The display in p.hud serves twice: as
// the controller's display and, through its transform, as the head placement.
void PreyTest::Configure(Controllers::PreyController& prey, const Parts& p, const PreyOptions& o) {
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

Engine::Animator& PreyTest::Anim(const Engine::Ref<Controllers::PreyController>& prey) {
    return *prey->animation;
}

RecordingHud& PreyTest::Hud(const Engine::Ref<Controllers::PreyController>& prey) {
    // The cast is unchecked: it holds for preys whose display came from BuildParts(), which adds a
    // RecordingHud.
    return static_cast<RecordingHud&>(*prey->HudController());
}

// With the default dt of 0.1, ten frames advance the game by one second.
void PreyTest::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i)
        Engine::Application::Step(dt);
}

} // namespace Tarsk::Minigame::Testing
