#pragma once
#include <memory>

#include "ui/layouts/Adapter.h"

namespace ZEV::Layouts {

// An adapter that presents an inner one differently: it keeps its own `reordered` event, and each
// answer is by default the inner adapter's, for positions at the inner position InnerPosition gives.
class WrappingAdapter : public Adapter {
public:
    explicit WrappingAdapter(std::shared_ptr<Adapter> innerAdapter);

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

    Engine::Event<const NewOrder&> reordered;
    const std::shared_ptr<Adapter> innerAdapter;

protected:
    // The inner position shown at position; the same position unless overridden.
    virtual int InnerPosition(int position) const { return position; }
};

} // namespace ZEV::Layouts
