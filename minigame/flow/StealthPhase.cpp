/*
 * Runs the opening part of a hunt as a coroutine: it prepares radar, barrier, prey, scoring and
 * shooting, then waits for one shot or a respawn click and switches the stealth bonus off again.
 * Beside that wait a second coroutine, StealthSmoothTransition, blends sound, vignette and camera
 * frame by frame from how close the aim is. The blend runs on a cancellation scope linked to the
 * hunt's token, so ending the wait also stops the blend. RadarFlow opens a narrower scope of its
 * own, in which the shot and the click race.
 */
#include "minigame/flow/StealthPhase.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "engine/scene/Object.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/TaskWhen.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "game/audio/AudioSystem.h"
#include "game/audio/IAudioSystem.h"
#include "minigame/flow/MinigameFlow.h"
#include "minigame/flow/MinigameWindow.h"
#include "minigame/flow/ScoringSystem.h"
#include "minigame/location/LocationCameraController.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/location/RadarController.h"
#include "minigame/prey/BarrierController.h"
#include "minigame/shooting/IShootingSystem.h"

namespace Tarsk::MiniGame {

using Project::Code::MiniGame::MinigameFlow;
using Systems::MinigamePhase;
using Snapshot = Systems::IAudioSystem::SnapshotName;

namespace {

bool HasRadar(const Model::MinigameModel& model) {
    const auto& buffs = model.Buffs();
    return std::find(buffs.begin(), buffs.end(), ::RADAR) != buffs.end();
}

} // namespace

// In the body the name settings means the parameter, which has already been moved from, so use
// this->settings there. The methods below test each fetched system before use, and a null one
// skips its steps.
StealthPhase::StealthPhase(const std::shared_ptr<IContext>& context,
                           Engine::Ref<Project::Settings::MinigameSettings> settings)
    : settings(std::move(settings)) {
    if (!context) throw Engine::ArgumentNullException("context");
    shootingSystem = context->Get<Systems::IShootingSystem>();
    locationSystem = context->Get<Systems::LocationSystem>();
    audioSystem = context->Get<Systems::IAudioSystem>();
    scoringSystem = context->Get<Systems::ScoringSystem>();
}

Engine::Task<> StealthPhase::Run(Engine::CancellationToken token, MinigameFlow& flow,
                                 std::shared_ptr<Model::MinigameModel> model) {
    if (!model) throw Engine::ArgumentNullException("model");
    // flow arrives by reference while this coroutine spans several frames; the shared pointer
    // keeps it alive across each co_await. This requires that a shared_ptr already owns flow.
    auto keepFlow = flow.shared_from_this();
    const bool radarBuff = HasRadar(*model);

    // 1.-6.
    if (auto radar = Engine::Object::FindObjectOfType<Controllers::RadarController>()) radar->SetVisible(radarBuff);
    if (locationSystem && locationSystem->BarrierController) locationSystem->BarrierController->Setup(model->BarrierModel());
    model->SetState(MinigamePhase::Stealth);
    for (const auto& prey : model->Preys()) {
        if (!prey) continue;
        prey->SetState(Model::PreyState::Patrol);
        prey->SetPathingType(Model::PathingType::Path);
    }
    if (scoringSystem) scoringSystem->SetStealthBonusEnabled(true);
    // Without settings the phase is still announced, with a multiplier of 0.
    if (shootingSystem && shootingSystem->Model())
        shootingSystem->Model()->SetCurrentPhase(settings ? settings->stealth.damageMultiplier : 0, MinigamePhase::Stealth);

    // 7.-10. The transition follows a scope of the phase, so it ends however the phase does.
    Engine::CancellationScope linked({token});
    StealthSmoothTransition(linked.Token(), TransitionDuration, model, flow).Forget();
    {
        Engine::Task<> frame = Engine::NextFrame(Engine::PlayerLoopTiming::Update, token);
        co_await frame;
    }
    if (locationSystem && locationSystem->CameraModel && settings)
        locationSystem->CameraModel->Update(settings->stealth.camera.cullingMask, MinigamePhase::Stealth);

    // 11. The shot or the respawn; a cancellation here ends the phase quietly.
    try {
        if (radarBuff && flow.RadarController) {
            Engine::Task<> radarFlow = RadarFlow(model, flow, linked.Token());
            co_await radarFlow;
        } else {
            Engine::Task<> shot = Shoot(flow, token);
            co_await shot;
        }
    } catch (const Engine::OperationCanceledException&) {
    }

    // 12. A hunt cancelled while waiting for the shot ends the phase quietly: the closing frame is
    // then waited without the token (a cancellation during that frame still fails the phase).
    const bool cancelledDuringShot = token.IsCancellationRequested();
    linked.Cancel();
    if (scoringSystem) scoringSystem->SetStealthBonusEnabled(false);
    {
        Engine::Task<> frame = Engine::NextFrame(Engine::PlayerLoopTiming::Update,
                                                 cancelledDuringShot ? Engine::CancellationToken() : token);
        co_await frame;
    }
}

Engine::Task<> StealthPhase::Shoot(MinigameFlow& flow, Engine::CancellationToken token) {
    auto keepFlow = flow.shared_from_this();
    {
        Engine::Task<> press = flow.Shoot(token);
        co_await press;
    }
    if (flow.RadarController) flow.RadarController->SetVisible(false);
    // The press may return after RadarFlow has cancelled its scope, so the token is checked again
    // to keep a lost race from firing.
    if (!token.IsCancellationRequested() && shootingSystem) shootingSystem->SingleShootWithRateOfFire();
}

Engine::Task<> StealthPhase::RadarFlow(std::shared_ptr<Model::MinigameModel> model, MinigameFlow& flow,
                                       Engine::CancellationToken token) {
    auto keepFlow = flow.shared_from_this();
    Engine::CancellationScope second({token});
    Engine::Task<> click = flow.RadarController->ClickedRespawnAsync(second.Token());
    Engine::Task<> shot = Shoot(flow, second.Token());
    {
        Engine::Task<int> first = Engine::WhenAny({shot, click});
        co_await first;
    }
    // Asks the click task itself instead of the index from WhenAny, so a cancelled or failed click
    // does not request a respawn.
    if (click.IsCompleted() && !click.IsCanceled() && !click.IsFaulted()) model->RequestRespawn();
    if (flow.RadarController) flow.RadarController->SetVisible(false);
    // Cancels whichever wait lost the race, so it does not linger after this method.
    second.Cancel();
}

Engine::Task<> StealthPhase::StealthSmoothTransition(Engine::CancellationToken token, float duration,
                                                     std::shared_ptr<Model::MinigameModel> model, MinigameFlow& flow) {
    auto keepFlow = flow.shared_from_this();
    // The blend begins fully on the Preparation side: time equals duration, so w is 1.
    time = duration;
    Engine::FrameWait endOfFrame(Engine::PlayerLoopTiming::EndOfFrame, token);
    while (!token.IsCancellationRequested()) {
        // w is the Preparation share: with duration 0.5 and time 0.125 it is 0.25, leaving Stealth
        // and the vignette at 0.75. A duration of 0 gives w = 0 at once and avoids dividing by
        // zero.
        const float w = duration > 0 ? time / duration : 0.0f;
        if (audioSystem) {
            audioSystem->SetWeight(Snapshot::Preparation, w).SetWeight(Snapshot::Stealth, 1 - w);
            audioSystem->Transition(0);
        }
        if (flow.Window) flow.Window->SetVignette(1 - w, 0);
        const bool close = model->CurrentFrameAimingInfo().isCloseEnoughToShowWeakPoint;
        // Runs down while the aim is close and up while it is not, so looking away reverses the
        // blend from where it stands. The clamp keeps w within 0 to 1.
        time += close ? -Engine::Time::deltaTime() : Engine::Time::deltaTime();
        time = std::clamp(time, 0.0f, duration);
        // The camera choice follows the aim at once, without waiting for the blend.
        if (locationSystem && locationSystem->CameraController)
            locationSystem->CameraController->SetPhaseCamera(close ? MinigamePhase::Stealth : MinigamePhase::Preparation);
        co_await endOfFrame;
    }
}

} // namespace Tarsk::MiniGame
