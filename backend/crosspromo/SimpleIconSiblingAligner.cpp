#include "backend/crosspromo/SimpleIconSiblingAligner.h"

#include "engine/scene/Transform.h"

namespace ZevCommon::Crosspromo {

void SimpleIconSiblingAligner::OnGUI() {
    auto self = transform();
    auto parent = self->parent();
    if (!parent) return;
    auto root = self->root();
    // The root has no parent of its own to move under.
    if (parent != root && parent->parent() != root) parent->SetParent(root, false);
    if (self->GetSiblingIndex() != parent->childCount() - 1) self->SetAsLastSibling();
}

} // namespace ZevCommon::Crosspromo

// The stored fields of SimpleIconSiblingAligner's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZevCommon::Crosspromo::SimpleIconSiblingAligner, Engine::Behaviour)
