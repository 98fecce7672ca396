#pragma once
// The weapon in the player's hands during a hunt: changing it, firing within its rate of fire and
// burst, and where a raycast shot starts. The shooting system implements it.
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "game/context/ISystem.h"
#include "game/player/WeaponModel.h"
#include "minigame/shooting/WeaponController.h"

namespace Tarsk::Systems {

class IShootingSystem : public virtual ISystem {
public:
    // The burst count of automatic fire.
    static constexpr int AUTO_FIRE = -1;

    // The weapon in hand; none before the first Change.
    virtual std::shared_ptr<Model::WeaponModel> Model() const = 0;
    virtual Engine::Ref<Controllers::WeaponController> Controller() const = 0;
    virtual bool IsFireOn() const = 0;
    virtual Engine::Task<> Change(std::shared_ptr<Model::WeaponModel> model) = 0;
    virtual void FireOn() = 0;
    virtual void FireOff() = 0;
    // True when a shot left.
    virtual bool SingleShootWithRateOfFire() = 0;
    virtual Engine::Vector3 GetRaycastPosition() = 0;
};

} // namespace Tarsk::Systems
