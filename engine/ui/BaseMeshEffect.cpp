#include "engine/ui/BaseMeshEffect.h"

#include "engine/ui/Graphic.h"

namespace Engine {

Ref<Graphic> BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::Refresh() {
    if (Ref<Graphic> g = graphic()) g->SetVerticesDirty();
}

} // namespace Engine

// The stored fields of BaseMeshEffect's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::BaseMeshEffect, UIBehaviour)
