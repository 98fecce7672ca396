#include "apps/run/Bot.h"

#include "engine/time/Time.h"
#include "minigame/location/LocationCameraController.h"
#include "minigame/flow/BarrierModel.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/prey/PreyController.h"
#include "minigame/prey/WeakPointController.h"

namespace Ktvr::Run {

using Tarsk::Controllers::PreyController;
using Tarsk::Systems::MinigamePhase;

namespace {

// The prey's first weak point while it lives, else none. Read without a handle copy: the bot asks
// for every prey each frame.
const Tarsk::Controllers::WeakPointController* LivingPoint(const Engine::Ref<PreyController>& prey) {
    const PreyController* controller = prey.get();
    if (!controller || !controller->Model() || controller->Model()->IsDead() || controller->weakPoints.empty())
        return nullptr;
    return controller->weakPoints.front().get();
}

bool Living(const Engine::Ref<PreyController>& prey) { return LivingPoint(prey) != nullptr; }

} // namespace

Bot::Bot(std::shared_ptr<Tarsk::IContext> context, Strategy strategy) : strategy(strategy), player(std::move(context)) {}

Engine::Ref<PreyController> Bot::FirstLiving(const Tarsk::Model::MinigameModel& hunt) const {
    for (const auto& prey : hunt.PreyControllers())
        if (Living(prey)) return prey;
    return {};
}

Engine::Ref<PreyController> Bot::NearestLiving(const Tarsk::Model::MinigameModel& hunt) {
    auto* camera = player.Camera();
    const Engine::Ref<PreyController>* nearest = nullptr;
    float best = 0;
    const Engine::Vector3 eye = camera ? camera->Position() : Engine::Vector3::zero();
    for (const auto& prey : hunt.PreyControllers()) {
        const auto* point = LivingPoint(prey);
        if (!point) continue;
        if (!camera) return prey;
        // The first of equal distances: the list's order decides, so a run replays.
        float distance = (point->Position() - eye).sqrMagnitude();
        if (!nearest || distance < best) {
            nearest = &prey;
            best = distance;
        }
    }
    return nearest ? *nearest : Engine::Ref<PreyController>();
}

float Bot::OffTarget() {
    if (!Living(target)) return -1;
    return player.DistanceFromView(target->GetFirstWeakpoint()->Position());
}

void Bot::PlayToEnd(const std::function<std::shared_ptr<Tarsk::Model::MinigameModel>()>& hunt,
                    const std::function<bool()>& ended) {
    EndHunt();
    for (int i = 0; i < 60 * 60 && !ended(); ++i) {
        auto running = hunt();
        if (i == 60 * 10 && running && running->BarrierModel()) running->BarrierModel()->SetHp(0);
        Step(running);
    }
}

void Bot::Step(const std::shared_ptr<Tarsk::Model::MinigameModel>& hunt) {
    if (hunt) {
        Play(*hunt);
    } else {
        current = nullptr;
        player.HoldShoot(false);
        player.HoldEvacuate(false);
    }
    player.Step();
}

void Bot::Play(Tarsk::Model::MinigameModel& hunt) {
    if (&hunt != current) {
        current = &hunt;
        respawnThis = respawnNext;
        respawnNext = false;
        stealthFrames = 0;
        stage = 0;
        target.reset();
        player.HoldShoot(false);
        player.HoldEvacuate(false);
    }
    const MinigamePhase phase = hunt.Phase();
    if (phase == MinigamePhase::Stealth && stage < 2) {
        ++stealthFrames;
        // Should the radar not take the click, the hunt is played on after a second.
        if (respawnThis && stealthFrames <= RespawnStealthFrame + 60) {
            if (stealthFrames == RespawnStealthFrame) player.ClickRespawn();
            return;
        }
        if (stage == 1) {
            player.HoldShoot(false);
            stage = 2;
            return;
        }
        // The phase takes the shot from its third frame (it first waits a frame), as below: a press
        // before that is lost, and the hunt would wait in the stealth phase for good.
        if (ending) {
            if (stealthFrames >= 3) {
                player.HoldShoot(true);
                stage = 1;
            }
            return;
        }
        target = FirstLiving(hunt);
        if (target && player.AimAt(target->GetFirstWeakpoint()->Position()) && stealthFrames >= 3) {
            player.HoldShoot(true);
            stage = 1;
        }
        return;
    }
    if (phase != MinigamePhase::Rush || Engine::Time::timeScale() != 1) {
        player.HoldShoot(false);
        return;
    }
    stage = 2;
    switch (strategy) {
    case Strategy::Evacuate:
        player.HoldShoot(false);
        player.HoldEvacuate(true);
        break;
    case Strategy::KillAll:
        target = NearestLiving(hunt);
        player.HoldShoot(target && player.Track(target->GetFirstWeakpoint()->Position(), 0.1f));
        break;
    case Strategy::Shoot:
        player.HoldShoot(false);
        break;
    }
}

} // namespace Ktvr::Run
