#pragma once
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ZEV::Forms {

// Names the skins a prefab can be swapped to; it does nothing itself.
class PrefabSwapper : public Engine::Behaviour {
public:
    std::vector<std::string> compatibleSkins;

    ENGINE_DECLARE_FIELDS(PrefabSwapper)
};

} // namespace ZEV::Forms
