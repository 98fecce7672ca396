#pragma once
// Static batching marks the renderers under a root as batched (nothing is merged headless).
#include "engine/scene/SceneObject.h"

namespace Engine {

class StaticBatching {
public:
    // Marks every renderer of the root's tree, inactive ones included. A none root is
    // ArgumentNullException.
    static void Combine(const Ref<SceneObject>& root);
};

} // namespace Engine
