/*
 * Flags the renderers under a root as batched.
 */
#include "engine/render/StaticBatching.h"

#include "engine/base/Exceptions.h"
#include "engine/render/Renderer.h"

namespace Engine {

void StaticBatching::Combine(const Ref<SceneObject>& root) {
    if (!root) throw ArgumentNullException("Value cannot be null. (Parameter 'staticBatchRoot')");
    // Repeating this on the same tree changes nothing, and a tree without renderers passes
    // quietly.
    for (auto& renderer : root->GetComponentsInChildren<Renderer>(true))
        renderer->isPartOfStaticBatch_ = true;
}

} // namespace Engine
