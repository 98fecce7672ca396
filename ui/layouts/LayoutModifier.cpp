/*
 * Requests a rebuild of the modifier's rectangle when its flag really changes or Refresh is
 * called.
 */
#include "ui/layouts/LayoutModifier.h"

#include "engine/ui/layout/LayoutRebuilder.h"

namespace ZEV::Layouts {

void LayoutModifier::Setup(bool value) {
    if (value == isEnabled) return;
    isEnabled = value;
    Refresh();
}

void LayoutModifier::Refresh() {
    Engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Hands out nothing by default; a modifier with a value for its element overrides this.
void LayoutModifier::CreateElementValues(IDynamicLayoutElementValueReceiver&, int) {}

} // namespace ZEV::Layouts

// The stored fields of LayoutModifier's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::LayoutModifier, Engine::UIBehaviour, isEnabled)
