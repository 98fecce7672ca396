#include "minigame/flow/RushPhase.h"

#include <chrono>

#include "engine/base/Exceptions.h"
#include "engine/input/InputAction.h"
#include "engine/tasks/TaskWhen.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "engine/time/WholeMilliseconds.h"
#include "game/audio/AudioSystem.h"
#include "game/audio/IAudioSystem.h"
#include "game/input/AsyncTaskExtensions.h"
#include "minigame/flow/HuntRandom.h"
#include "minigame/flow/MinigameFlow.h"
#include "minigame/flow/MinigameWindow.h"
#include "minigame/location/ChannelController.h"
#include "minigame/location/ChannelSystem.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/prey/PreyController.h"
#include "minigame/shooting/IShootingSystem.h"

namespace Tarsk::MiniGame {

using Project::Code::MiniGame::MinigameFlow;
using Systems::MinigamePhase;
using Snapshot = Systems::IAudioSystem::SnapshotName;

namespace {

// Disables the evacuate action when the phase leaves, however it leaves. The action is looked up again:
// the settings asset may have gone, taking its actions with it.
struct EvacuateEnabled {
    EvacuateEnabled(Engine::Ref<Project::Settings::MinigameSettings> settings, bool enabled)
        : settings(std::move(settings)), enabled(enabled) {}
    EvacuateEnabled(const EvacuateEnabled&) = delete;
    EvacuateEnabled& operator=(const EvacuateEnabled&) = delete;
    ~EvacuateEnabled() { Disable(); }
    void Disable() {
        if (!enabled) return;
        enabled = false;
        if (!settings) return;
        if (Engine::InputAction* action = settings->input.evacuateAction.action()) action->Disable();
    }

    Engine::Ref<Project::Settings::MinigameSettings> settings;
    bool enabled;
};

} // namespace

RushPhase::RushPhase(const std::shared_ptr<IContext>& context, Engine::Ref<Project::Settings::MinigameSettings> settings,
                     std::shared_ptr<const PreyList> preys)
    : context(context), settings(std::move(settings)), preys(std::move(preys)) {
    if (!context) throw Engine::ArgumentNullException("context");
    if (!this->preys) throw Engine::ArgumentNullException("preys");
    shootingSystem = context->Get<Systems::IShootingSystem>();
    locationSystem = context->Get<Systems::LocationSystem>();
    audioSystem = context->Get<Systems::IAudioSystem>();
    channelSystem = context->Get<Systems::ChannelSystem>();
}

std::shared_ptr<const RushPhase::PreyList> RushPhase::PreysOf(const std::shared_ptr<const Model::MinigameModel>& huntModel) {
    if (!huntModel) throw Engine::ArgumentNullException("huntModel");
    return std::shared_ptr<const PreyList>(huntModel, &huntModel->PreyControllers());
}

Engine::Task<> RushPhase::Run(Engine::CancellationToken token, MinigameFlow& flow,
                              std::shared_ptr<Model::MinigameModel> huntModel) {
    if (!huntModel) throw Engine::ArgumentNullException("model");
    auto keepFlow = flow.shared_from_this();
    // 1.-4.
    model = huntModel;
    if (channelSystem) channelSystem->Assign(model->PreyControllers());
    RushIntro().Forget();
    model->SetState(MinigamePhase::Rush);
    for (const auto& prey : *preys)
        if (prey) prey->ShowRegularHUD();

    // 5.-8.
    if (audioSystem) {
        audioSystem->Reset().SetWeight(Snapshot::Rush, 1);
        audioSystem->Transition(0.5f);
    }
    if (flow.Window) flow.Window->SetVignette(0, 0.5f);
    if (shootingSystem && shootingSystem->Model())
        shootingSystem->Model()->SetCurrentPhase(settings ? settings->rush.damageMultiplier : 0, MinigamePhase::Rush);
    if (locationSystem && locationSystem->CameraModel && settings)
        locationSystem->CameraModel->Update(settings->rush.camera.cullingMask, MinigamePhase::Rush);

    // 9.-13. The loops follow a scope of the phase and the evacuate action is disabled again on every
    // way out of the phase: its end, the hunt's cancellation and a failure of any later step.
    Engine::InputAction* evacuate = settings ? settings->input.evacuateAction.action() : nullptr;
    if (evacuate) evacuate->Enable();
    EvacuateEnabled evacuateEnabled{settings, evacuate != nullptr};
    Engine::CancellationScope loops({token});
    Engine::CancellationToken loopToken = loops.Token();
    ChannelRefresh(loopToken).Forget();
    {
        Engine::Task<> slowMotion = SlowMotion();
        co_await slowMotion;
    }
    flow.ShootingFlow(loopToken).Forget();

    // 14. The first end condition; the evacuate wait follows the hunt's own token (through a scope of
    // its own, cancelled once the first condition is met: it must not stay subscribed to the action).
    std::vector<Engine::Task<>> ends;
    Engine::CancellationScope evacuation({token});
    if (evacuate)
        ends.push_back(Engine::Task<>(Utils::AsyncTaskExtensions::OnPerformedAsync(*evacuate, evacuation.Token())));
    ends.push_back(MinigameFlow::AllPreysDead(model, loopToken));
    ends.push_back(MinigameFlow::BarrierDestroyed(model->BarrierModel(), loopToken));
    int first = 0;
    {
        Engine::Task<int> any = Engine::WhenAny(ends);
        first = co_await any;
    }
    evacuation.Cancel();
    // A cancelled hunt ends here with the cancellation; the phase is then not closed.
    if (token.IsCancellationRequested()) throw Engine::OperationCanceledException();
    ends[static_cast<std::size_t>(first)].Result();

    // 15.
    loops.Cancel();
    evacuateEnabled.Disable();
    model->SetState(MinigamePhase::End);
}

Engine::Task<> RushPhase::RushIntro() {
    msPool = 0;
    // A copy of the list: the start tasks run side by side while the hunt may add to the model's list.
    PreyList starting = *preys;
    std::vector<Engine::Task<>> starts;
    starts.reserve(starting.size());
    for (const auto& prey : starting) starts.push_back(StartPrey(prey));
    if (starts.empty()) co_return;
    Engine::Task<> all = Engine::WhenAll(starts);
    co_await all;
}

Engine::Task<> RushPhase::StartPrey(Engine::Ref<Controllers::PreyController> prey) {
    auto dead = [&prey] { return !prey || !prey->Model() || prey->Model()->IsDead(); };
    if (dead()) co_return;
    auto random = context->Get<Systems::HuntRandom>();
    if (!random) throw Engine::InvalidOperationException("RushPhase: the hunt has no random source");
    const std::int32_t delay = msPool > 0 ? random->Range(0, msPool) : 0;
    msPool = IntroWindowMs - delay;
    if (delay > 0) {
        Engine::Task<> wait = Engine::Delay(std::chrono::milliseconds(delay));
        co_await wait;
    }
    if (dead()) co_return;
    const float r = random->Value();
    const auto& preyModel = prey->Model();
    if (prey->LocomotionType() == Model::LocomotionType::Static) {
        preyModel->StaticRush();
    } else {
        // A prey the channel system left without a spot heads for where it stands until it gets one.
        const auto& channel = preyModel->Channel();
        preyModel->Rush(channel ? channel->transform()->position() : prey->Position());
    }
    if (r <= ScreamChance) {
        preyModel->SetState(preyModel->State() | Model::PreyState::Scream);
        preyModel->AlertPlayed = true;
    }
}

Engine::Task<> RushPhase::SlowMotion() {
    Engine::Time::SetTimeScale(0.2f);
    const float seconds = settings ? settings->slomoDuration : 0.0f;
    const auto duration = std::chrono::milliseconds(Engine::WholeMilliseconds(seconds));
    {
        Engine::Task<> wait = Engine::Delay(duration, Engine::DelayType::UnscaledDeltaTime);
        co_await wait;
    }
    Engine::Time::SetTimeScale(1);
}

Engine::Task<> RushPhase::ChannelRefresh(Engine::CancellationToken token) {
    auto keepModel = model;
    while (!token.IsCancellationRequested()) {
        if (channelSystem) channelSystem->Reassign(keepModel->PreyControllers());
        try {
            Engine::Task<> wait =
                Engine::Delay(std::chrono::milliseconds(1000), Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update, token);
            co_await wait;
        } catch (const Engine::OperationCanceledException&) {
            break;
        }
    }
}

} // namespace Tarsk::MiniGame
