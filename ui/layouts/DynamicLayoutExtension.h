#pragma once
// The base of components that attach themselves to a dynamic layout: enabling attaches to `layout`,
// disabling detaches; setting another layout moves the extension, enabled or not. Also runs while
// the application is not playing.
#include "engine/ui/UIBehaviour.h"
#include "ui/layouts/DynamicLayout.h"
#include "ui/layouts/IDynamicLayoutExtension.h"

namespace ZEV::Layouts {

class DynamicLayoutExtension : public Engine::UIBehaviour, public IDynamicLayoutExtension {
public:
    Engine::Ref<DynamicLayout> Layout() const { return layout; }
    // Detaches from the old layout, then attaches to the new one (which the attach step reads).
    void SetLayout(const Engine::Ref<DynamicLayout>& value);

    bool SupportElementUpdate() const final { return false; }
    void OnAttach(const Engine::Ref<DynamicLayout>& layout) override;
    void OnDetach(const Engine::Ref<DynamicLayout>& layout) override;
    void OnElementEnabled(int, const ElementRef&) override {}
    void OnElementDisabled(int, const ElementRef&) override {}
    void OnElementUpdate(int, const ElementRef&) override {}

    ENGINE_DECLARE_FIELDS(DynamicLayoutExtension)

protected:
    void OnEnable() override;
    void OnDisable() override;

    bool IsAttached = false;
    Engine::Ref<DynamicLayout> layout;
};

} // namespace ZEV::Layouts
