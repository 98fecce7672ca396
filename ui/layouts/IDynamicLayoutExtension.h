#pragma once
#include "engine/scene/Ref.h"
#include "ui/layouts/Adapter.h"

namespace ZEV::Layouts {

class DynamicLayout;

// A component attached to a dynamic layout; the layout tells it when it is attached and detached, the
// layout's element cache when an element starts and stops showing a position.
class IDynamicLayoutExtension {
public:
    virtual ~IDynamicLayoutExtension() = default;
    virtual bool SupportElementUpdate() const = 0;
    virtual void OnAttach(const Engine::Ref<DynamicLayout>& layout) = 0;
    virtual void OnDetach(const Engine::Ref<DynamicLayout>& layout) = 0;
    virtual void OnElementEnabled(int position, const ElementRef& element) = 0;
    virtual void OnElementDisabled(int position, const ElementRef& element) = 0;
    virtual void OnElementUpdate(int position, const ElementRef& element) = 0;
};

using ExtensionRef = Engine::Ref<IDynamicLayoutExtension>;

} // namespace ZEV::Layouts
