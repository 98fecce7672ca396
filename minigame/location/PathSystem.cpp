/*
 * Filters the content records down to the usable paths, shuffles them and lends them out by
 * flagging them occupied. InitImpl has to run before Generate, because without a location system
 * no record passes the filter. Generate fills the list, and Take then scans it from the front, so
 * the shuffled order decides which of several matching paths is lent first.
 */
#include "minigame/location/PathSystem.h"

#include <algorithm>
#include <utility>

#include "game/context/IContext.h"
#include "minigame/flow/HuntRandom.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/shooting/IShootingSystem.h"

namespace Tarsk::Systems {

PathSystem::PathSystem() { paths.reserve(8); }

Engine::Task<> PathSystem::InitImpl() {
    if (auto context = Context()) {
        locationSystem = context->Get<LocationSystem>();
        shootingSystem = context->Get<IShootingSystem>();
    }
    co_return;
}

void PathSystem::Generate(const std::vector<std::shared_ptr<const PathContentModel>>& pathContentModels) {
    std::optional<std::string> locationId;
    if (locationSystem && locationSystem->Current) locationId = locationSystem->Current->id;
    std::shared_ptr<Model::WeaponModel> weapon = shootingSystem ? shootingSystem->Model() : nullptr;
    // Without a weapon the mask stays 0, the bit test below rejects each record and the list ends
    // up empty.
    int weaponType = weapon ? static_cast<int>(weapon->Type()) : 0;

    std::vector<std::pair<int, std::shared_ptr<Model::PathModel>>> keyed;
    std::shared_ptr<HuntRandom> random;
    if (auto context = Context()) random = context->Get<HuntRandom>();
    for (const auto& content : pathContentModels) {
        if (!content) continue;
        if (!locationId || content->locationId != locationId) continue;
        // Weapon types are compared as bit masks: a record with 6 (binary 110) accepts weapon 2
        // but not weapon 1.
        if ((static_cast<int>(content->weaponType) & weaponType) == 0) continue;
        if (!content->active) continue;
        // Sorting by a random key does the shuffling. Without a random source the keys are all 0,
        // and the stable sort keeps the content order.
        int key = random ? random->Range(0, std::numeric_limits<int>::max()) : 0;
        keyed.emplace_back(key, std::make_shared<Model::PathModel>(content));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    paths.clear();
    for (auto& [key, path] : keyed) paths.push_back(std::move(path));
}

std::shared_ptr<Model::PathModel> PathSystem::Take(Content::Model::Animals::PreyTags tags) {
    for (const auto& path : paths) {
        if (path->IsOccupied() || (static_cast<int>(path->Tags()) & static_cast<int>(tags)) == 0) continue;
        path->SetOccupied(true);
        return path;
    }
    return nullptr;
}

} // namespace Tarsk::Systems
