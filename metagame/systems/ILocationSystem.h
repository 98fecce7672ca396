#pragma once
// The metagame's view of the hunting locations: per location the unlocked and total lures and weapon
// traits, the unlock level and the lock state, and the location of the equipped lure. The hunt's
// LocationSystem, which loads a location's scene, is another system.
#include <memory>
#include <string>
#include <vector>

#include "game/context/ISystem.h"
#include "game/player/ILureModel.h"
#include "game/player/IPlayerModel.h"
#include "game/player/LocationModel.h"

namespace Tarsk::Systems {

class ILocationSystem : public virtual ISystem {
public:
    // One per location of the content, in the content's order; empty until content is loaded.
    virtual const std::vector<std::shared_ptr<Model::LocationModel>>& LocationModels() const = 0;
    virtual const std::string& EquippedLocationId() const = 0;
    virtual void Load(std::shared_ptr<Model::IPlayerModel> playerModel) = 0;
    // KeyNotFoundException naming the identifier when no model has it.
    virtual std::shared_ptr<Model::LocationModel> GetLocationModel(const std::string& identifier) const = 0;
    virtual std::shared_ptr<Model::LocationModel> GetEquippedLocationModel() const = 0;
    // The player's lures of the location, in the player's order; empty before Load.
    virtual std::vector<std::shared_ptr<ILureModel>> GetLocationLureModels(const std::string& identifier) const = 0;
    virtual bool IsLocationLocked(const std::string& identifier) const = 0;
    virtual bool LocationContainsLure(const std::string& locationIdentifier,
                                      const std::string& lureIdentifier) const = 0;
};

} // namespace Tarsk::Systems
