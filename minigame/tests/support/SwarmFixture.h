#pragma once
// Test support for swarm prey: a drone template, a barrier with three swarm attack points, and the
// fixture swarm (the fixture prey's parts, a particle fade over two renderers, `drones` drones with a
// minimum of 3, range 2, speed 2, a 1 s attack flight) set up with 1,000 hit points.
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "minigame/prey/BarrierController.h"
#include "minigame/prey/FlySwarmVfxFade.h"
#include "minigame/prey/SwarmDrone.h"
#include "minigame/prey/SwarmPreyController.h"
#include "minigame/tests/support/PreyFixture.h"

namespace Tarsk::Minigame::Testing {

class SwarmTest : public PreyTest {
protected:
    int drones = 10;
    Engine::Ref<Controllers::SwarmDrone> droneTemplate;
    Engine::Ref<Controllers::BarrierController> barrierController;
    std::vector<Engine::Ref<Engine::ParticleSystemRenderer>> renderers;

    Engine::Ref<Controllers::SwarmDrone> DroneTemplate();

    void Barrier();

    // The swarm at `at` on `along` (the fixture's path without one).
    template <class Controller = Controllers::SwarmPreyController>
    Engine::Ref<Controller> Swarm(Engine::Vector3 at = {}, Engine::Ref<Engine::BezierPath> along = {}) {
        Barrier();
        PreyOptions o;
        o.attackEvent = "OnIdle"; // the core's own animation strikes nothing: the drones do
        Parts parts = BuildParts(o);
        parts.root->transform()->SetPosition(at);
        auto fade = Engine::SceneObject::Create("Fade", parts.root->transform());
        fade->AddComponent<Controllers::FlySwarmVfxFade>();
        renderers.clear();
        for (int i = 0; i < 2; ++i) {
            auto renderer = Engine::SceneObject::Create("Particles", fade->transform())->AddComponent<Engine::ParticleSystemRenderer>();
            auto material = Engine::Object::Create<Engine::Material>();
            material->SetColor(Engine::Color(0.2f, 0.4f, 0.6f, 0.8f));
            renderer->SetSharedMaterial(material);
            renderers.push_back(renderer);
        }
        auto swarm = parts.root->AddComponent<Controller>();
        Configure(*swarm, parts, o);
        swarm->swarmDroneTemplate = DroneTemplate();
        swarm->swarmCore = Engine::SceneObject::Create("Core", parts.root->transform());
        swarm->swarmCore->SetActive(false);
        swarm->numberOfDronesInSwarm = drones;
        swarm->minimumNumberOfDronesBeforeDeath = 3;
        swarm->droneRange = 2;
        swarm->droneSpeed = 2;
        swarm->attackPeriod = 1;
        parts.root->SetActive(true);
        swarm->Setup(context, HuntPtr(), PreyModel(1000), along ? along : path);
        return swarm;
    }

    static int Living(const Engine::Ref<Controllers::SwarmPreyController>& swarm) {
        return static_cast<int>(swarm->RemainingLivingDrones().size());
    }
    // Damage events of nothing until no more drones die.
    static int Settle(const Engine::Ref<Controllers::SwarmPreyController>& swarm) {
        for (int i = 0; i < 20; ++i) swarm->Model()->TakeDamage(0);
        return Living(swarm);
    }
};

} // namespace Tarsk::Minigame::Testing
