#pragma once
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ZEV::Forms {

// Names the skins a prefab can be swapped to; it does nothing itself.
class PrefabSwapper : public Engine::Behaviour {
public:
    std::vector<std::string> compatibleSkins;

    ENGINE_DERIVED_FIELDS(PrefabSwapper, Engine::Behaviour, compatibleSkins)
};

} // namespace ZEV::Forms
