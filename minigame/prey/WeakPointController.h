#pragma once
// One weak point of a prey: a sphere the weapons aim at, with four markers that can be shown and
// scaled. The sphere collider keeps the radius it got at creation; scaling grows the aim radius and
// the first marker only.
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Tarsk::Controllers {

class WeakPointController : public Engine::Behaviour {
public:
    // Settings.
    float radius = 0;
    Engine::Ref<Engine::Renderer> renderer;
    Engine::Ref<Engine::Renderer> secondRenderer;
    Engine::Ref<Engine::Renderer> thirdRenderer;
    Engine::Ref<Engine::Renderer> fourthRenderer;
    // Its position is the weak point's centre.
    Engine::Ref<Engine::Transform> cachedPlacement;

    float Radius() const { return radius; }
    Engine::Vector3 Position() const;
    void SetActive(bool isActive);
    // Multiplies the radius (repeated calls multiply) and scales the first marker to its diameter.
    void SetScale(float newScale);

    ENGINE_DECLARE_FIELDS(WeakPointController)

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Ref<Engine::SphereCollider> collider;
    float originalRadius = 0;
};

} // namespace Tarsk::Controllers
