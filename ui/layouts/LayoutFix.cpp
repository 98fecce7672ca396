#include "ui/layouts/LayoutFix.h"

#include "engine/ui/layout/LayoutRebuilder.h"

namespace ZEV::Layouts {

void LayoutFix::LateUpdate() {
    if (!needFix) return;
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform());
    needFix = false;
}

} // namespace ZEV::Layouts

// The stored fields of LayoutFix's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::LayoutFix, Engine::Behaviour)
