/*
 * Keeps the component's registration with its layout in step with enabling, disabling and layout
 * changes, with IsAttached, set by the attach and detach callbacks, as the record of its state.
 */
#include "ui/layouts/DynamicLayoutExtension.h"

namespace ZEV::Layouts {

void DynamicLayoutExtension::SetLayout(const Engine::Ref<DynamicLayout>& value) {
    if (value == layout && value.alive() == layout.alive()) return;
    ExtensionRef self(this);
    if (layout) layout->RemoveExtension(self);
    layout = value;
    if (layout) layout->AddExtension(self);
}

void DynamicLayoutExtension::OnAttach(const Engine::Ref<DynamicLayout>&) {
    IsAttached = true;
}

void DynamicLayoutExtension::OnDetach(const Engine::Ref<DynamicLayout>&) {
    IsAttached = false;
}

void DynamicLayoutExtension::OnEnable() {
    // SetLayout can attach a disabled component, so enabling must not add it again.
    if (!IsAttached && layout) layout->AddExtension(ExtensionRef(this));
}

void DynamicLayoutExtension::OnDisable() {
    if (IsAttached && layout) layout->RemoveExtension(ExtensionRef(this));
}

} // namespace ZEV::Layouts

// The stored fields of DynamicLayoutExtension's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::DynamicLayoutExtension, Engine::UIBehaviour, layout)
