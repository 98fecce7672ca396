#pragma once
// Keeps a flying bullet pointing along its velocity (world up as up).
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"

namespace Tarsk::Minigame {

class BulletLookAtDirection : public Engine::Behaviour {
public:
    ENGINE_DECLARE_FIELDS(BulletLookAtDirection)

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Rigidbody> body;
};

} // namespace Tarsk::Minigame
