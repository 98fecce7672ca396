#pragma once
#include "engine/base/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace ZEV::Layouts {

// An element component that reports changes of its rectangle's size (beyond 0.001), the first
// reported size only recorded.
class DynamicLayoutItem : public Engine::UIBehaviour {
public:
    void NotifyChanged();

    Engine::Event<const Engine::Ref<DynamicLayoutItem>&> changed;

    ENGINE_DECLARE_FIELDS(DynamicLayoutItem)

protected:
    void OnRectTransformDimensionsChange() override;

private:
    Engine::Vector2 lastSize_{-3.4028235e38f, -3.4028235e38f};
    bool hasLastSize_ = false;
};

} // namespace ZEV::Layouts
