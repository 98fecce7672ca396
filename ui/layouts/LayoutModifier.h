#pragma once
// A component on a child of a layout that changes how that one child is laid out. Adding, removing
// and switching one relays the layout of its rectangle.
#include "core/base/ISetupable.h"
#include "engine/ui/UIBehaviour.h"
#include "ui/layouts/IDynamicLayoutElementValueReceiver.h"

namespace ZEV::Layouts {

class LayoutModifier : public Engine::UIBehaviour, public ZEV::Base::ISetupable<bool> {
public:
    bool IsEnabled() const { return isEnabled; }
    // A change of the enabled flag relays the layout.
    void Setup(bool value) override;
    void Refresh();
    // Called by an items source that collects element values, for enabled modifiers only.
    virtual void CreateElementValues(IDynamicLayoutElementValueReceiver& receiver, int myPosition);

    ENGINE_DECLARE_FIELDS(LayoutModifier)

protected:
    void Awake() override { Refresh(); }
    void OnDestroy() override { Refresh(); }

    // Stores the value and relays the layout, also when it is equal.
    template <class T> void UpdateValue(T& field, T value) {
        field = std::move(value);
        Refresh();
    }

    bool isEnabled = true;
};

} // namespace ZEV::Layouts
