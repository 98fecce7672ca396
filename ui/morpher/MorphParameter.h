#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace ZEV::ObjectMorpher {

// One morphed aspect of a target: parameters of two targets with the same id and type form a pair. An
// empty type counts as no type.
struct MorphParameter {
    Engine::Ref<Engine::SceneObject> gameObject;
    std::string id;
    std::string type;
    bool hide = false;

    ENGINE_DECLARE_FIELDS(MorphParameter)
};

} // namespace ZEV::ObjectMorpher
