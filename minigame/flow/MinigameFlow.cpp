/*
 * Plays a hunt from its window to the lowered weapon. Init collects the systems that the later
 * steps use, so it has to complete before Run; Run then prepares the scene, spawns the prey,
 * starts the per-frame loops and awaits the phases, which call back into Shoot and ShootingFlow.
 * The loops talk through the model: UpdateAimInfo publishes one aiming record per frame, and the
 * aim-assist, radar and idle-aiming loops read it. They share one cancellation scope that Run
 * closes before it returns or rethrows.
 */
#include "minigame/flow/MinigameFlow.h"

#include <algorithm>
#include <string>

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/VectorRotation.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "game/audio/AmbientAudio.h"
#include "game/audio/AudioSystem.h"
#include "game/audio/IAudioSystem.h"
#include "game/content/BuffContentModel.h"
#include "game/content/IContentSystem.h"
#include "game/hunt/IMinigamePreySystem.h"
#include "game/hunt/MinigamePreySystem.h"
#include "game/input/AsyncTaskExtensions.h"
#include "game/player/IBuffSystem.h"
#include "game/ui/IWindowSystem.h"
#include "minigame/flow/MinigameWindow.h"
#include "minigame/flow/ScoringSystem.h"
#include "minigame/location/LocationCameraController.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/location/PathObject.h"
#include "minigame/location/PathSystem.h"
#include "minigame/location/RadarController.h"
#include "minigame/prey/PreyController.h"
#include "minigame/prey/WeakPointController.h"
#include "minigame/shooting/IShootingSystem.h"
#include "minigame/shooting/InputSystem.h"
#include "minigame/shooting/PlayerController.h"
#include "minigame/shooting/WeaponController.h"

namespace Project::Code::MiniGame {

using Engine::PlayerLoopTiming;
using Tarsk::Model::PreyState;
using Tarsk::Systems::MinigamePhase;
using Snapshot = Tarsk::Systems::IAudioSystem::SnapshotName;

namespace {

// Runs an await whose cancellation ends the wait quietly; true when it was cancelled.
template <class T>
Engine::Task<bool> Quietly(Engine::Task<T> task) {
    // Only a cancellation is swallowed; another exception from the task passes through to the
    // awaiting caller.
    bool cancelled = false;
    try {
        co_await task;
    } catch (const Engine::OperationCanceledException&) {
        cancelled = true;
    }
    co_return cancelled;
}

} // namespace

MinigameFlow::MinigameFlow(std::shared_ptr<Tarsk::Model::MinigameModel> model, PhaseList phases,
                           std::shared_ptr<Tarsk::IContext> context)
    : Model(std::move(model)), context(std::move(context)), phases(std::move(phases)) {}

// Callers ask for the action each time instead of storing it, and each must handle null, which
// also covers a model without settings.
Engine::InputAction* MinigameFlow::AimOrShootAction() const {
    const auto& settings = GetSettings();
    return settings ? settings->input.aimOrShootAction.action() : nullptr;
}

Engine::Task<> MinigameFlow::Init() {
    // The local copy lives in the coroutine's frame and keeps the flow alive across each
    // suspension. It requires that the flow is already owned by a std::shared_ptr.
    auto self = shared_from_this();
    pathSystem = context->Get<Tarsk::Systems::PathSystem>();
    inputSystem = context->Get<Tarsk::Systems::InputSystem>();
    shootingSystem = context->Get<Tarsk::Systems::IShootingSystem>();
    audioSystem = context->Get<Tarsk::Systems::IAudioSystem>();
    minigamePreySystem = context->Get<Tarsk::Systems::IMinigamePreySystem>();
    // The prey system may be registered under its interface or under its concrete type, so a miss
    // on the first is followed by a look-up of the second.
    if (!minigamePreySystem) minigamePreySystem = context->Get<Tarsk::Systems::MinigamePreySystem>();
    player = context->Get<Tarsk::Controllers::PlayerController>();

    auto windows = context->Get<Tarsk::Systems::IWindowSystem>();
    if (!windows) throw Engine::NullReferenceException("MinigameFlow.Init: no window system");
    // Model is const and cannot be moved from, so the window gets a shared pointer of its own.
    std::shared_ptr<Tarsk::Model::MinigameModel> model = Model;
    Engine::Task<Engine::Ref<States::MinigameWindow>> opening =
        windows->ChangeWindow<States::MinigameWindow>(std::move(model));
    Window = co_await opening;
}

Engine::Task<> MinigameFlow::Run(Engine::CancellationToken token) {
    auto self = shared_from_this();
    // Checked before anything is touched: on this failure no input action has been enabled and the
    // model's state is unchanged.
    if (!Model->BarrierController()) throw Engine::InvalidOperationException(MissingBarrierError);

    // 1. The scene's weapon and radar.
    weapon = Engine::Object::FindObjectOfType<Tarsk::Controllers::WeaponController>();
    RadarController = Engine::Object::FindObjectOfType<Tarsk::Controllers::RadarController>();
    // Not awaited: the radar initialises while the preparation goes on.
    if (RadarController) RadarController->Init(context).Forget();
    locationSystem = context->Get<Tarsk::Systems::LocationSystem>();
    // Without a location system the camera stays null, and UpdateAimInfo then publishes records
    // without a target.
    camera = locationSystem ? locationSystem->CameraController : nullptr;

    // 2.-5.
    if (Engine::InputAction* action = AimOrShootAction()) action->Enable();
    Model->SetState(MinigamePhase::Preparation);
    if (auto scoring = context->Get<Tarsk::Systems::ScoringSystem>()) scoring->Setup(Model->ScoringModel(), GetSettings());
    if (inputSystem) inputSystem->StartAiming();

    // 6. The rig to the identity, then the weapon up.
    if (locationSystem && locationSystem->PlayerController) {
        // The weapon comes up only after this turn has completed.
        Engine::Task<> turning = locationSystem->PlayerController->AnimateLocalRotation(Engine::Quaternion::identity(), 0.7f);
        co_await turning;
    }
    // Not awaited, so the prey are created while the weapon is still being raised.
    if (weapon) weapon->StartAiming().Forget();

    // 8. The prey.
    {
        // Has to finish before ApplyBuffs, which scales the weak points of the prey controllers
        // that exist at that moment. An exception here leaves Run before a loop has started.
        Engine::Task<> creating = CreatePreys();
        co_await creating;
    }

    // 9. Buffs and loops, on a scope of their own: they end with the hunt on every way out.
    Engine::CancellationScope loops({token});
    // The loops get this token and the phases get the caller's, so cancelling the scope stops the
    // loops without cancelling a phase.
    Engine::CancellationToken loopToken = loops.Token();
    ApplyBuffs(loopToken);
    AimingInfoLoop(loopToken).Forget();
    AimAssistLoop(loopToken).Forget();
    RadarLoop(loopToken).Forget();

    // 10. Sound.
    const auto& settings = GetSettings();
    if (audioSystem) {
        if (settings) audioSystem->PlayOneShot(settings->audio.hunt);
        audioSystem->Reset().SetWeight(Snapshot::Preparation, 1);
        audioSystem->Transition(0);
        audioSystem->PlayAmbient(Tarsk::Code::Audio::AmbientAudio::MiniGame);
    }

    // 11. The phases, with the caller's token.
    std::exception_ptr failure;
    // The exception is kept rather than left to escape, so that the loops are cancelled first and
    // the caller sees the failure afterwards.
    try {
        for (const auto& phase : phases) {
            if (!phase) continue;
            Engine::Task<> running = phase->Run(token, *this, Model);
            co_await running;
            // The outcome is read after each phase. With the list stealth, rush, a respawn request
            // during stealth ends the hunt there and rush is never started.
            if (Model->RadarOutcome() == Tarsk::Model::RadarOutcome::Respawn) break;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // 12. The loops end with the hunt, also when a phase failed.
    loops.Cancel();
    if (failure) std::rethrow_exception(failure);
}

// Looks up the weapon and the location itself instead of using what Run stored, so it does not
// depend on how far Run came. Scoring is stopped with or without `speedup`, and without waiting
// for it.
Engine::Task<> MinigameFlow::End(bool speedup) {
    auto self = shared_from_this();
    auto endWeapon = Engine::Object::FindObjectOfType<Tarsk::Controllers::WeaponController>();
    auto location = context->Get<Tarsk::Systems::LocationSystem>();
    if (auto scoring = context->Get<Tarsk::Systems::ScoringSystem>()) scoring->Stop().Forget();

    if (!speedup) {
        // The full close runs in a fixed order: no new presses, weapon down, a second's pause, the
        // rig back to the identity, another second, and only then the end of aiming. The two
        // pauses alone take 2000 ms.
        if (Engine::InputAction* action = AimOrShootAction()) action->Disable();
        if (endWeapon) {
            Engine::Task<> lowering = endWeapon->StopAiming();
            co_await lowering;
        }
        {
            Engine::Task<> wait = Engine::Delay(std::chrono::milliseconds(1000));
            co_await wait;
        }
        if (location && location->PlayerController) {
            Engine::Task<> turning = location->PlayerController->AnimateLocalRotation(Engine::Quaternion::identity(), 1.0f);
            co_await turning;
        }
        {
            Engine::Task<> wait = Engine::Delay(std::chrono::milliseconds(1000));
            co_await wait;
        }
        if (inputSystem) inputSystem->StopAiming();
    }

    const auto& settings = GetSettings();
    // Reached on both ways out, so the camera gets the preparation phase's culling mask back after
    // a respawn too.
    if (location && location->CameraModel && settings)
        location->CameraModel->Update(settings->preparation.camera.cullingMask, MinigamePhase::Preparation);
}

Engine::Task<> MinigameFlow::Shoot(Engine::CancellationToken token) {
    auto self = shared_from_this();
    // Without an action there is nothing to wait for, and the first shot is notified at once.
    if (Engine::InputAction* action = AimOrShootAction()) {
        Engine::Task<bool> press = Quietly(Tarsk::Utils::AsyncTaskExtensions::OnStartedAsync(*action, token));
        co_await press;
    }
    // A cancelled wait arrives here as well. A caller that must tell a press from a cancellation
    // has to check its token.
    Model->NotifyFirstShot();
}

Engine::Task<> MinigameFlow::ShootingFlow(Engine::CancellationToken token) {
    auto self = shared_from_this();
    Engine::FrameWait endOfFrame(PlayerLoopTiming::EndOfFrame, token);
    // A token that is already cancelled skips the loop, leaving only the final check for a fire
    // still on.
    while (!token.IsCancellationRequested()) {
        Engine::InputAction* action = AimOrShootAction();
        // A missing action counts as disabled and therefore as released, so a fire that is on gets
        // stopped.
        auto phase = action ? action->phase() : Engine::InputActionPhase::Disabled;
        bool held = phase == Engine::InputActionPhase::Started || phase == Engine::InputActionPhase::Performed;
        if (shootingSystem) {
            // FireOn is called in each frame of a hold, not just on the press, so the shooting
            // system receives it repeatedly. FireOff is sent only while the fire is on.
            if (held)
                shootingSystem->FireOn();
            else if (shootingSystem->IsFireOn())
                shootingSystem->FireOff();
        }
        // The cancellation is caught here so that control still reaches the FireOff after the
        // loop.
        try {
            co_await endOfFrame;
        } catch (const Engine::OperationCanceledException&) {
            break;
        }
    }
    // The loop's end stops an automatic fire still held, so the weapon does not go on firing after the rush.
    if (shootingSystem && shootingSystem->IsFireOn()) shootingSystem->FireOff();
}

Engine::Task<> MinigameFlow::BarrierDestroyed(std::shared_ptr<Tarsk::Model::BarrierModel> barrierModel,
                                              Engine::CancellationToken token) {
    // This is a plain function that returns a task, not a coroutine, so a null model throws at the
    // call and not at the await. The predicate holds its own shared pointer, which keeps the
    // barrier model alive for as long as the wait keeps the predicate.
    if (!barrierModel) throw Engine::ArgumentNullException("barrierModel");
    return Engine::WaitUntil([barrierModel] { return barrierModel->IsBroken(); }, PlayerLoopTiming::Update, token);
}

Engine::Task<> MinigameFlow::AllPreysDead(std::shared_ptr<Tarsk::Model::MinigameModel> model,
                                          Engine::CancellationToken token) {
    // Throws at the call, as in BarrierDestroyed; the predicate's copy of the pointer keeps the
    // model alive during the wait.
    if (!model) throw Engine::ArgumentNullException("model");
    return Engine::WaitUntil([model] { return model->AllPreysDead(); }, PlayerLoopTiming::Update, token);
}

Engine::Task<> MinigameFlow::CreatePreys() {
    auto self = shared_from_this();
    // The paths have to be generated before the first CreatePrey, which takes its path from them.
    if (pathSystem) {
        std::vector<std::shared_ptr<const Tarsk::Systems::PathSystem::PathContentModel>> definitions;
        auto contentSystem = context->Get<Tarsk::Systems::IContentSystem>();
        auto content = contentSystem ? contentSystem->Content() : nullptr;
        // Each definition is an aliasing shared pointer: it points at one path inside the map but
        // shares ownership of the whole content, so no path is copied and the content outlives the
        // list. Without content the list stays empty and Generate is still called.
        if (content && content->paths)
            for (const auto& [id, path] : *content->paths)
                definitions.push_back(std::shared_ptr<const Tarsk::Systems::PathSystem::PathContentModel>(content, &path));
        pathSystem->Generate(definitions);
    }
    // A copy: the wave's list is the launcher's and stays as it is, but the walk must not see changes.
    const auto preys = Model->Preys();
    // The prey are created strictly one after the other, spread over frames.
    for (std::size_t i = 0; i < preys.size(); ++i) {
        {
            Engine::Task<> creating = CreatePrey(preys[i]);
            co_await creating;
        }
        // The gap lies between two prey and not after the last. Three prey give gaps after indices
        // 0 and 1, ten frames in all.
        if (i + 1 < preys.size()) {
            Engine::Task<> gap = Engine::DelayFrame(5);
            co_await gap;
        }
    }
}

Engine::Task<> MinigameFlow::CreatePrey(std::shared_ptr<Tarsk::Model::PreyModel> prey) {
    // A null entry is skipped without an error, though CreatePreys still waits its gap.
    if (!prey) co_return;
    const auto& content = prey->Content();
    auto tags = content ? content->tags : Tarsk::Content::Model::Animals::PreyTags{};

    // 1. A free path; else the first that suits although taken; else none.
    std::shared_ptr<Tarsk::Model::PathModel> path = pathSystem ? pathSystem->Take(tags) : nullptr;
    // One shared tag bit is enough to suit. Prey tags 6 (binary 110) match path tags 4 (100)
    // because the AND is 4, but not path tags 1 (001), where it is 0. Prey without tags match
    // nothing here. The first match in list order wins.
    if (!path && pathSystem)
        for (const auto& candidate : pathSystem->Paths())
            if ((static_cast<int>(candidate->Tags()) & static_cast<int>(tags)) != 0) {
                path = candidate;
                break;
            }
    // 2. Its own path object.
    Engine::Ref<Engine::BezierPath> pathObject;
    // Each prey gets a path object of its own, so two prey that fall back to the same path do not
    // share one. Without a path, or with a path that has no content, the prey is still created,
    // with a null path object.
    if (path && path->Content()) {
        pathObject = Tarsk::Controllers::PathObject::Create(*path->Content());
        Model->AddPath(pathObject);
    } else {
        Engine::Debug::LogWarning(Engine::Format(NoPathWarning, prey->IdNumber()));
    }

    // 3. The prey object from the pool.
    std::string assetName = content && content->assetBundle ? content->assetBundle->assetName : std::string();
    Engine::Ref<Engine::SceneObject> object = minigamePreySystem ? minigamePreySystem->RentPreyObject(assetName) : nullptr;
    // A missing object or controller is fatal: the exception travels through CreatePreys and ends
    // Run, unlike a missing path, which is only logged.
    if (!object) throw Engine::NullReferenceException("MinigameFlow.CreatePrey: no prey object for " + assetName);
    std::string name = object->name();
    // The instance id tells apart objects made from the same asset: "Deer" with id 42 becomes
    // "Deer42".
    name += std::to_string(object->GetInstanceID());
    object->SetName(std::move(name));
    auto controller = object->GetComponent<Tarsk::Controllers::PreyController>();
    if (!controller) throw Engine::NullReferenceException("MinigameFlow.CreatePrey: the prey object has no prey controller");

    // 4.-5.
    controller->Setup(context, Model, prey, pathObject);
    // Added only after the Setup call, because ApplyBuffs and UpdateAimInfo walk the model's list
    // of controllers.
    Model->AddPreyController(controller);
    prey->SetState(PreyState::Patrol);
    prey->SetPath(path);
}

void MinigameFlow::ApplyBuffs(Engine::CancellationToken token) {
    for (::Buff buff : Model->Buffs()) {
        switch (buff) {
        // Known buffs without work at this point; listing them keeps them out of the warning
        // below. RadarLoop checks for RADAR itself.
        case ::RADAR:
        case ::THREAT:
        case ::CLONE:
        case ::LUCK:
            break;
        case ::PRECISION: {
            // The idle aiming needs no buff content, so it starts even when the look-up below
            // finds none and the weak points keep their scale.
            IdleAimingLoop(token).Forget();
            auto buffs = context->Get<Tarsk::Systems::IBuffSystem>();
            auto precision = buffs ? buffs->Get<Tarsk::Content::Model::Mocks::PrecisionBuffContentModel>(::PRECISION) : nullptr;
            if (!precision) break;
            for (const auto& prey : Model->PreyControllers())
                if (prey) prey->SetWeakpointScale(precision->scale);
            break;
        }
        default:
            // An unhandled buff is logged and skipped; the remaining buffs are still applied.
            Engine::Debug::LogWarning(Engine::Format(UnknownBuffWarning, static_cast<int>(buff)));
            break;
        }
    }
}

// Selects the live prey whose weak point lies close enough to the camera's line of sight, and
// among several the one nearest to the camera. With a limit of 1.0 and prey at (origin distance
// 30, line distance 0.5), (20, 0.9) and (10, 1.4), the third is rejected for its line distance and
// the second replaces the first, as 20 is below 30.
void MinigameFlow::UpdateAimInfo() {
    Tarsk::Model::AimInfo info;
    if (camera) {
        const auto placement = camera->transform();
        const Engine::Vector3 origin = placement->position();
        const Engine::Vector3 forward = placement->forward();
        const Engine::Ray ray(origin, forward);
        const float limit = GetSettings() ? GetSettings()->distanceToShowWeakPoint : 1.0f;
        float best = 0;
        for (const auto& prey : Model->PreyControllers()) {
            if (!prey || !prey->Model() || prey->Model()->IsDead()) continue;
            if (prey->weakPoints.empty()) continue;
            auto [originDistance, lineDistance] = prey->GetClosestWeakPointInfo(ray);
            // Written as a negation so that a NaN distance is rejected too.
            if (!(lineDistance <= limit)) continue;
            // The first candidate is taken whatever its distance, so the initial 0 in `best` is
            // never compared. On equal distances the earlier prey stays.
            if (!info.activePrey || originDistance < best) {
                info.activePrey = prey;
                best = originDistance;
            }
        }
        info.isCloseEnoughToShowWeakPoint = static_cast<bool>(info.activePrey);
        // The hit test is independent of the choice above: it starts at the shooting system's
        // raycast position, uses the camera's forward direction, and can report a hit while no
        // prey is active.
        auto controller = shootingSystem ? shootingSystem->Controller() : nullptr;
        if (controller) {
            auto [hitsPrey, hitsWeakPoint] = controller->GetRayInfo(shootingSystem->GetRaycastPosition(), forward);
            info.isRayCastHittingAPrey = hitsPrey;
            info.isWeakPointAimed = hitsWeakPoint;
        }
    }
    // Published without a camera or a target as well, so that readers do not go on using the
    // previous frame's prey.
    Model->PublishNewAimInfoEvent(info);
}

// Updates once before its first wait, then at each end of frame. There is nothing to undo, so a
// cancelled wait may simply end the coroutine with its exception.
Engine::Task<> MinigameFlow::AimingInfoLoop(Engine::CancellationToken token) {
    auto self = shared_from_this();
    Engine::FrameWait endOfFrame(PlayerLoopTiming::EndOfFrame, token);
    while (true) {
        UpdateAimInfo();
        co_await endOfFrame;
    }
}

Engine::Task<> MinigameFlow::AimAssistLoop(Engine::CancellationToken token) {
    auto self = shared_from_this();
    Engine::FrameWait endOfFrame(PlayerLoopTiming::EndOfFrame, token);
    while (true) {
        if (inputSystem) {
            if (Model->CurrentFrameAimingInfo().isCloseEnoughToShowWeakPoint) {
                // Stays 1 unless the player model, an equipped weapon, its content and that
                // content's input part are all present.
                float multiplier = 1;
                if (auto playerModel = Model->PlayerModel())
                    if (auto equipped = playerModel->EquippedWeapon()->Value())
                        if (const auto& weaponContent = equipped->Content(); weaponContent && weaponContent->input)
                            multiplier = weaponContent->input->aimAssistMultiplier;
                inputSystem->UpdateAimAssist(multiplier);
            } else {
                inputSystem->ResetAimAssist();
            }
        }
        try {
            // Unlike the aiming and radar loops, this one catches the cancellation, because the
            // aim assist must be reset after the last frame.
            co_await endOfFrame;
        } catch (const Engine::OperationCanceledException&) {
            break;
        }
    }
    if (inputSystem) inputSystem->ResetAimAssist();
}

Engine::Task<> MinigameFlow::RadarLoop(Engine::CancellationToken token) {
    auto self = shared_from_this();
    Engine::FrameWait endOfFrame(PlayerLoopTiming::EndOfFrame, token);
    while (true) {
        const auto& info = Model->CurrentFrameAimingInfo();
        // Acts only during stealth and with a weak point in range. In other frames the loop leaves
        // the radar's inspected prey as it was, so looking away does not clear it.
        if (RadarController && info.isCloseEnoughToShowWeakPoint && Model->Phase() == MinigamePhase::Stealth) {
            // Cleared first, so without the RADAR buff the radar ends up with no inspected prey;
            // with it, the active prey is set straight afterwards.
            RadarController->SetInspectedPrey(nullptr);
            const auto& buffs = Model->Buffs();
            if (std::find(buffs.begin(), buffs.end(), ::RADAR) != buffs.end())
                RadarController->SetInspectedPrey(info.activePrey);
        }
        co_await endOfFrame;
    }
}

// Started by ApplyBuffs for the PRECISION buff alone; it turns the rig one small step per frame.
Engine::Task<> MinigameFlow::IdleAimingLoop(Engine::CancellationToken token) {
    auto self = shared_from_this();
    Engine::FrameWait endOfFrame(PlayerLoopTiming::EndOfFrame, token);
    while (true) {
        IdleAim();
        co_await endOfFrame;
    }
}

void MinigameFlow::IdleAim() {
    const auto& active = Model->CurrentFrameAimingInfo().activePrey;
    // No active prey means no pull on the view; this is also the state before a target has been
    // published.
    if (!active || !player) return;
    auto weakPoint = active->GetFirstWeakpoint();
    if (!weakPoint) return;
    const auto& head = player->Head();
    // The direction is measured from the head when there is one, otherwise from the player's own
    // transform.
    const Engine::Vector3 from = head ? head->position() : player->transform()->position();
    const Engine::Vector3 target = weakPoint->transform()->position() - from;
    // Closer than about 1e-6 units there is no usable direction to normalise, so the rig keeps its
    // rotation.
    if (target.sqrMagnitude() < 1e-12f) return;
    auto rig = player->cachedPlacement ? player->cachedPlacement : player->transform();
    const Engine::Vector3 forward = rig->forward();
    // Missing settings give speed 0 and therefore a turning step of 0.
    const float speed = GetSettings() ? GetSettings()->idleSpeed : 0.0f;
    // Scaling by the frame time makes the turning rate independent of the frame rate: speed 0.5 in
    // a frame of 0.02 s allows a step of 0.01. The last argument, 0, permits no change of length.
    const Engine::Vector3 turned =
        Engine::RotateTowards(forward, target.normalized(), speed * Engine::Time::deltaTime(), 0.0f);
    rig->SetRotation(Engine::Quaternion::LookRotation(turned, Engine::Vector3::up()));
}

} // namespace Project::Code::MiniGame
