#pragma once
#include <memory>

#include "ui/layouts/Adapter.h"

namespace ZEV::Layouts {

// The elements of an inner adapter with a separator between each two: position 2k is inner position
// k, odd positions are separators. Separators take the type one above the largest inner type at
// construction. Leaves the inner adapter's `reordered` event when destroyed (adapters are shared).
class SeparatorListAdapter : public Adapter {
public:
    // NullReferenceException without an inner adapter.
    SeparatorListAdapter(std::shared_ptr<Adapter> innerAdapter, ElementRef separatorPrefab);
    ~SeparatorListAdapter() override;
    SeparatorListAdapter(const SeparatorListAdapter&) = delete;
    SeparatorListAdapter& operator=(const SeparatorListAdapter&) = delete;

    Engine::EventHandle AddReorderedListener(ReorderedHandler handler) override;
    bool RemoveReorderedListener(const ReorderedHandler& handler) override;
    bool RemoveReorderedListener(Engine::EventHandle handle) override;

    int Count() const override;
    int GetType(int position) const override;
    ElementRef GetPrefabForType(int type) const override;
    void Setup(const ElementRef& element, int position) override;
    SizeCacheType GetSizeCache(int position) const override;
    float GetElementScale(int position) const override;
    bool HasElementValue(int position, const std::string& key) const override;
    ZEV::Base::Boxed GetElementValue(int position, const std::string& key) const override;
    Engine::Vector2 GetCustomElementSize(int position) const override;

    // Starts with one handler that does nothing.
    Engine::Event<const NewOrder&> reordered;
    const std::shared_ptr<Adapter> innerAdapter;
    const int separatorType;
    const ElementRef separatorPrefab;

private:
    static bool IsSeparator(int position) { return position % 2 != 0; }
    static int SeparatorTypeOf(const std::shared_ptr<Adapter>& innerAdapter);
    void OnInnerReordered(const NewOrder& newOrder);

    Engine::EventHandle innerHandle_ = 0;
};

} // namespace ZEV::Layouts
