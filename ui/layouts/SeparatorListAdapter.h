#pragma once
#include <memory>

#include "ui/layouts/WrappingAdapter.h"

namespace ZEV::Layouts {

// The elements of an inner adapter with a separator between each two: position 2k is inner position
// k, odd positions are separators; a position outside [0, Count()) fails with
// ArgumentOutOfRangeException. Separators take the type one above the largest inner type at
// construction. Its `reordered` starts with one handler that does nothing; it leaves the inner
// adapter's `reordered` event when destroyed (adapters are shared).
class SeparatorListAdapter : public WrappingAdapter {
public:
    // NullReferenceException without an inner adapter.
    SeparatorListAdapter(std::shared_ptr<Adapter> innerAdapter, ElementRef separatorPrefab);
    ~SeparatorListAdapter() override;
    SeparatorListAdapter(const SeparatorListAdapter&) = delete;
    SeparatorListAdapter& operator=(const SeparatorListAdapter&) = delete;

    int Count() const override;
    int GetType(int position) const override;
    ElementRef GetPrefabForType(int type) const override;
    void Setup(const ElementRef& element, int position) override;
    SizeCacheType GetSizeCache(int position) const override;
    float GetElementScale(int position) const override;
    bool HasElementValue(int position, const std::string& key) const override;
    ZEV::Base::Boxed GetElementValue(int position, const std::string& key) const override;
    Engine::Vector2 GetCustomElementSize(int position) const override;

    const int separatorType;
    const ElementRef separatorPrefab;

protected:
    int InnerPosition(int position) const override { return position / 2; }

private:
    // Whether a position in range is a separator; ArgumentOutOfRangeException outside it.
    bool IsSeparator(int position) const;
    static int SeparatorTypeOf(const std::shared_ptr<Adapter>& innerAdapter);
    void OnInnerReordered(const NewOrder& newOrder);

    Engine::EventHandle innerHandle_ = 0;
};

} // namespace ZEV::Layouts
