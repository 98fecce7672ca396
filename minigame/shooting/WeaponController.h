#pragma once
// The weapon in the player's hands as a scene object: turns one shot of the shooting system into
// hits (its kinds below), plays the shot's own effects (recoil, sound, the scene's fire event),
// drives the aim animation and reads what the crosshair points at.
#include <memory>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "game/audio/SfxData.h"
#include "game/player/WeaponModel.h"
#include "minigame/shooting/ShootInfo.h"

namespace Tarsk {
class IContext;
}
namespace Tarsk::Utils {
class Pool;
}
namespace Tarsk::Systems {
class HuntRandom;
}
namespace Tarsk::Controllers {

class PreyController;
class ShotImpulseController;

// The names of the weapon's aim animation.
struct WeaponAnimationNames {
    static int aimHash();
    static int aimingHash();
    static int idleHash();
    static int hideHash();
};

class WeaponController : public Engine::Behaviour {
public:
    // Raised once per shot with its hits (none: absent list, which the shooting system ignores).
    Engine::Event<const std::vector<Systems::ShootInfo>*> shoot;
    static constexpr float RAYCAST_MAX_DISTANCE = 100;

    // Scene data.
    Engine::Ref<Engine::Behaviour> crosshairStateSwitch;
    Engine::Ref<Engine::AudioSource> soundSource;
    Engine::Ref<Engine::SceneObject> shotHitEnvironmentParticles;
    Engine::Ref<Engine::Animator> animation;
    Engine::Ref<Engine::Transform> bulletExit;
    Engine::Ref<Architecture::SO::WeaponSFXData> sfx;
    // Raised at every shot for the scene's bindings.
    Engine::Event<> onFire;

    void Setup(const std::shared_ptr<IContext>& context, std::shared_ptr<Model::WeaponModel> model,
               Engine::Ref<Engine::SceneObject> crosshairAsset);
    const std::shared_ptr<Model::WeaponModel>& Model() const { return model; }
    // Test and fixture hook: a model without a set-up.
    void SetModel(std::shared_ptr<Model::WeaponModel> value) { model = std::move(value); }
    const Engine::Ref<Engine::Transform>& CachedPlacement() const { return cachedPlacement; }
    Engine::Vector3 BulletExitPosition() const;
    Engine::Quaternion BulletExitRotation() const;
    Engine::Vector3 BulletExitDirection() const;
    const Engine::Ref<ShotImpulseController>& RecoilImpulseController() const { return recoilImpulseController; }
    const Engine::RaycastHit& LastRayHit() const { return lastRayHit; }

    // A new crosshair object for one hunt window.
    Engine::Ref<Engine::SceneObject> InstantiateCrosshairForWindow() const;
    // (hits a prey body, hits a weak point) of a ray against the layer "Prey" only.
    std::pair<bool, bool> GetRayInfo(const Engine::Vector3& position, const Engine::Vector3& direction);
    Engine::Task<> StartAiming();
    Engine::Task<> StopAiming();

    virtual void Shoot(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                       const Engine::Vector3& direction) = 0;
    virtual bool IsWeakPointAimed(const Engine::Vector3& position, const Engine::Vector3& direction,
                                  bool isRayCastHittingAPrey, const Engine::Ref<PreyController>& activePrey);
    // The shot's own effects: recoil, the fire event, the sound.
    virtual void OnShoot(const Engine::Vector3& direction);

    ENGINE_DECLARE_FIELDS(WeaponController)

    // The damage `weapon` does to `prey` with a direct hit, from the prey's content (0 without either).
    static float DamageOf(const Model::WeaponModel* weapon, const PreyController& prey, bool hitWeakPoint);
    // The full damage of an area hit: a body hit with no weak-point factor.
    static float AreaDamageOf(const Model::WeaponModel* weapon, const PreyController& prey);

protected:
    void Awake() override;

    std::shared_ptr<Model::WeaponModel> model;
    std::shared_ptr<Utils::Pool> pool;
    // The hunt's random source (the trail widths).
    std::shared_ptr<Systems::HuntRandom> random;
    Engine::Ref<Engine::SceneObject> crosshairAsset;
    Engine::Ref<ShotImpulseController> recoilImpulseController;
    Engine::Ref<Engine::Transform> cachedPlacement;
    Engine::RaycastHit lastRayHit;

private:
    Engine::Task<> WaitForState(int stateHash);
};

} // namespace Tarsk::Controllers
