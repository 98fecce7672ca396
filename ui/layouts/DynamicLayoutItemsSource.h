#pragma once
#include <string>

#include "core/base/Boxed.h"
#include "engine/math/Vector2.h"
#include "ui/layouts/Adapter.h"

namespace ZEV::Layouts {

// What layout generators read of a layout's elements: count, sizes, per-element values; and where they
// take elements from (Pop, set up and shown) and return them to (Push, hidden).
class DynamicLayoutItemsSource {
public:
    virtual ~DynamicLayoutItemsSource() = default;
    virtual int Count() const = 0;
    virtual Engine::Vector2 GetElementSize(int position) = 0;
    virtual ElementRef Pop(int position) = 0;
    virtual void Push(const ElementRef& rect) = 0;
    virtual bool HasElementValue(int position, const std::string& key) const = 0;
    virtual ZEV::Base::Boxed GetElementValue(int position, const std::string& key) const = 0;
};

} // namespace ZEV::Layouts
