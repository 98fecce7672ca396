#pragma once
// The hunt's pool of patrol paths: the current location's active paths that suit the weapon in hand,
// in an order drawn from the hunt's random source, each taken by at most one prey.
#include <memory>
#include <vector>

#include "game/content/PathContentModel.h"
#include "game/context/System.h"
#include "game/player/PathModel.h"

namespace Tarsk::Systems {

class LocationSystem;
class IShootingSystem;
class HuntRandom;

class PathSystem : public System {
public:
    using PathContentModel = Assets::Tarsk::Content::Model::PathContentModel;

    PathSystem();

    const std::vector<std::shared_ptr<Model::PathModel>>& Paths() const { return paths; }
    // Replaces the list with fresh, unoccupied models of the suitable records.
    void Generate(const std::vector<std::shared_ptr<const PathContentModel>>& pathContentModels);
    // The first free path sharing a tag, marked occupied; none (and nothing marked) without one.
    std::shared_ptr<Model::PathModel> Take(Content::Model::Animals::PreyTags tags);
    void Free(Model::PathModel& path) { path.SetOccupied(false); }

protected:
    Engine::Task<> InitImpl() override;

private:
    std::vector<std::shared_ptr<Model::PathModel>> paths;
    std::shared_ptr<LocationSystem> locationSystem;
    std::shared_ptr<IShootingSystem> shootingSystem;
};

} // namespace Tarsk::Systems
