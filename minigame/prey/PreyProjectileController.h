#pragma once
// One projectile of a ranged prey: flies along its height curve towards a barrier attack point on
// scaled time, and ends exactly once (at the barrier, shot down, or when the hunt ends), each end
// showing the burst effect and going back to the pool.
#include <memory>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "game/content/MinigamePhase.h"
#include "game/context/IPoolableComponent.h"
#include "game/context/Pool.h"
#include "minigame/flow/BarrierModel.h"

namespace Tarsk::Model {
class MinigameModel;
}

namespace Tarsk::Controllers {

class PreyProjectileController : public Engine::Behaviour, public Utils::IPoolableComponent {
public:
    // Settings.
    Engine::Ref<Engine::SceneObject> projectileFiredParticlesTemplate;
    Engine::Ref<Engine::SceneObject> projectileBurstParticlesTemplate;
    // Height over the normalised horizontal progress.
    Engine::AnimationCurve projectileTrajectory;
    float maxTrajectoryHeight = 0;

    void OnPoolAwake(Utils::Pool& pool) override;
    void Setup(const Engine::Vector3& origin, const Engine::Vector3& destination,
               std::shared_ptr<Model::MinigameModel> minigameModel, float damage, float projectileSpeed);
    // Shot down by the player.
    void OnHit();
    void OnPhaseChanged(Systems::MinigamePhase phase);
    void HitTheBarricade();
    // Ends the flight: burst effect, off the hunt's phase changes, back to the pool. Once per flight.
    void DestroyPooled();

    bool InFlight() const { return inFlight; }

    ENGINE_DECLARE_FIELDS(PreyProjectileController)

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    Engine::Ref<Engine::SceneObject> RentEffect(const Engine::Ref<Engine::SceneObject>& effectTemplate,
                                                const Engine::Vector3& position) const;

    float projectileSpeed = 0;
    float damage = 1;
    float startHeight = 0;
    Engine::Vector3 originXZ{};
    Engine::Vector3 projectilePath{};
    Engine::Vector3 normalizedProjectilePath{};
    float totalPathMagnitude = 0;
    Engine::Vector3 destination{};
    std::shared_ptr<Model::BarrierModel> barrier;
    // Weakly: a parked projectile must not keep a finished hunt alive.
    std::weak_ptr<Model::MinigameModel> minigameModel;
    Engine::Vector3 origin{};
    std::weak_ptr<Utils::Pool> pool;
    bool inFlight = false;
};

} // namespace Tarsk::Controllers
