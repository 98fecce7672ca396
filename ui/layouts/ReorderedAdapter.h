#pragma once
#include <memory>
#include <vector>

#include "ui/layouts/Adapter.h"

namespace ZEV::Layouts {

// An inner adapter's elements in a given order: position p shows inner position order[p]. The order
// is shared with the caller, who may change it; an entry missing there fails with
// ArgumentOutOfRangeException at the position that reads it. Never raises `reordered`.
class ReorderedAdapter : public Adapter {
public:
    ReorderedAdapter(std::shared_ptr<Adapter> innerAdapter, std::shared_ptr<const std::vector<int>> order);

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
    const std::shared_ptr<const std::vector<int>> order;

private:
    int Inner(int position) const;
};

} // namespace ZEV::Layouts
