/*
 * Supplies the drone template and the barrier that Swarm() in the header wires into the controller
 * under test.
 */
#include "minigame/tests/support/SwarmFixture.h"

namespace Tarsk::Minigame::Testing {

Engine::Ref<Controllers::SwarmDrone> SwarmTest::DroneTemplate() {
    // Built once for each fixture object; later calls return the same template, animator included.
    if (droneTemplate) return droneTemplate;
    auto object = Engine::SceneObject::Create("DroneTemplate");
    object->SetActive(false);
    droneTemplate = object->AddComponent<Controllers::SwarmDrone>();
    auto animator = object->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(PreyAnimations("OnIdle", 0));
    droneTemplate->animation = animator;
    return droneTemplate;
}

// Each call builds a new barrier and overwrites barrierController, so a second Swarm() leaves the
// fixture pointing at the newer one.
void SwarmTest::Barrier() {
    Ground();
    auto object = Engine::SceneObject::Create("Barrier");
    barrierController = object->AddComponent<Controllers::BarrierController>();
    auto points = Engine::SceneObject::Create("SwarmPoints", object->transform());
    // The points get x = -4, 0 and 4, with y and z the same.
    for (int i = 0; i < 3; ++i)
        Engine::SceneObject::Create("Point", points->transform())
            ->transform()
            ->SetPosition(Engine::Vector3(static_cast<float>(i) * 4 - 4, 1, -15));
    barrierController->swarmAttackPointContainer = points->transform();
    barrierController->Setup(barrier);
    Hunt().SetBarrierController(barrierController);
}

} // namespace Tarsk::Minigame::Testing
