#pragma once
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "game/context/ISystem.h"

namespace Tarsk::Systems {

// The prey of the current hunting location, kept ready in the object pool so that spawning a prey
// during a hunt never loads an asset.
class IMinigamePreySystem : public virtual ISystem {
public:
    // Clears the pool, then loads and parks one instance of every prey of the location, one after
    // another; fails at the first prey that does not instantiate (those before it stay).
    virtual Engine::Task<> PrewarmAllCurrentLocationPreys(std::string locationId) = 0;
    // One instance of the pre-warmed prey (a released one of that prey first); logs an error and
    // throws KeyNotFoundException for an asset that was not pre-warmed.
    virtual Engine::Ref<Engine::SceneObject> RentPreyObject(const std::string& assetName) = 0;
    // The rented instance's T, searched on it and its children.
    template <class T>
    Engine::Ref<T> RentPrey(const std::string& assetName) {
        Engine::Ref<Engine::SceneObject> instance = RentPreyObject(assetName);
        return instance ? instance->GetComponentInChildren<T>(true) : Engine::Ref<T>();
    }
    // Forgets every pre-warmed prey and clears the pool.
    virtual void Clear() = 0;
};

} // namespace Tarsk::Systems
