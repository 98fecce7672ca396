#pragma once
// A location's lures in the order the screens list them: by their prey's rarity, lowest first,
// keeping the location system's order within a rarity (a lure whose prey the content lacks counts
// as the lowest).
#include <memory>
#include <string>
#include <vector>

#include "game/content/IContentSystem.h"
#include "game/player/ILureModel.h"
#include "metagame/systems/ILocationSystem.h"

namespace Tarsk::ViewModels::Parts {

std::vector<std::shared_ptr<Systems::ILureModel>> LocationLuresByRarity(const Systems::ILocationSystem& locations,
                                                                         const Systems::IContentSystem& content,
                                                                         const std::string& locationIdentifier);

} // namespace Tarsk::ViewModels::Parts
