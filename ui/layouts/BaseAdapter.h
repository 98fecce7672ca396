#pragma once
#include "ui/layouts/Adapter.h"

namespace ZEV::Layouts {

// Defaults for adapters: one element type, nothing to set up, sizes cached per type.
class BaseAdapter : public Adapter {
public:
    BaseAdapter();

    Engine::EventHandle AddReorderedListener(ReorderedHandler handler) override;
    bool RemoveReorderedListener(const ReorderedHandler& handler) override;
    bool RemoveReorderedListener(Engine::EventHandle handle) override;

    int Count() const override = 0;
    ElementRef GetPrefabForType(int type) const override = 0;
    int GetType(int position) const override;
    void Setup(const ElementRef& element, int position) override;
    SizeCacheType GetSizeCache(int position) const override;
    float GetElementScale(int position) const override;
    Engine::Vector2 GetCustomElementSize(int position) const override;
    bool HasElementValue(int position, const std::string& key) const final;
    ZEV::Base::Boxed GetElementValue(int position, const std::string& key) const final;

    // Starts with one handler that does nothing.
    Engine::Event<const NewOrder&> reordered;

protected:
    void NotifyReordered(const NewOrder& newOrder);
};

} // namespace ZEV::Layouts
