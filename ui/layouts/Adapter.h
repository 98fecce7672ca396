#pragma once
// The data side of a dynamic layout: how many elements, their types and templates, how to fill an
// element, how its size is cached. A new-order list has one entry per position: entry i is the
// position, before the reorder, of the element that stands at position i after it.
#include <string>
#include <vector>

#include "core/base/Boxed.h"
#include "engine/base/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/RectTransform.h"
#include "ui/layouts/SizeCacheType.h"

namespace ZEV::Layouts {

using NewOrder = std::vector<int>;
using ReorderedHandler = Engine::Delegate<const NewOrder&>;
using ElementRef = Engine::Ref<Engine::RectTransform>;

class Adapter {
public:
    virtual ~Adapter() = default;

    // The `reordered` event: raised with a new-order list after the data was rearranged.
    virtual Engine::EventHandle AddReorderedListener(ReorderedHandler handler) = 0;
    virtual bool RemoveReorderedListener(const ReorderedHandler& handler) = 0;
    virtual bool RemoveReorderedListener(Engine::EventHandle handle) = 0;

    virtual int Count() const = 0;
    virtual int GetType(int position) const = 0;
    virtual ElementRef GetPrefabForType(int type) const = 0;
    virtual void Setup(const ElementRef& element, int position) = 0;
    virtual SizeCacheType GetSizeCache(int position) const = 0;
    virtual float GetElementScale(int position) const = 0;
    virtual bool HasElementValue(int position, const std::string& key) const = 0;
    virtual ZEV::Base::Boxed GetElementValue(int position, const std::string& key) const = 0;
    virtual Engine::Vector2 GetCustomElementSize(int position) const = 0;
};

} // namespace ZEV::Layouts
