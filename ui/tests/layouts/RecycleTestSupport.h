#pragma once
// An items source of given sizes and element values (for generators), and a list adapter whose
// elements take the sizes the test gives (Custom size cache), each element showing its position.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"
#include "ui/layouts/DynamicLayoutItemsSource.h"
#include "ui/layouts/UniformListAdapter.h"
#include "ui/tests/layouts/LayoutFakes.h"

namespace LayoutFakes {

class SizesSource : public ZEV::Layouts::DynamicLayoutItemsSource {
public:
    explicit SizesSource(std::vector<Engine::Vector2> sizes) : sizes(std::move(sizes)) {}
    int Count() const override { return static_cast<int>(sizes.size()); }
    Engine::Vector2 GetElementSize(int position) override {
        return sizes.at(static_cast<std::size_t>(position));
    }
    ElementRef Pop(int) override { throw Engine::InvalidOperationException(); }
    void Push(const ElementRef&) override { throw Engine::InvalidOperationException(); }
    bool HasElementValue(int position, const std::string& key) const override {
        return values.contains({position, key});
    }
    ZEV::Base::Boxed GetElementValue(int, const std::string&) const override { return {}; }

    std::vector<Engine::Vector2> sizes;
    std::set<std::pair<int, std::string>> values;
};

// Elements from one template, model = position; sizes as given, or the template's when empty.
class SizedList : public ZEV::Layouts::UniformListAdapter<std::string> {
public:
    SizedList(const ElementRef& cell, std::vector<Engine::Vector2> sizes)
        : UniformListAdapter(cell->sceneObject(), Names(sizes.size()), false), sizes(std::move(sizes)) {}
    ZEV::Layouts::SizeCacheType GetSizeCache(int) const override {
        return ZEV::Layouts::SizeCacheType::Custom;
    }
    Engine::Vector2 GetCustomElementSize(int position) const override {
        return sizes.at(static_cast<std::size_t>(position));
    }
    void Setup(const ElementRef& element, int position) override {
        UniformListAdapter::Setup(element, position);
        element->SetSizeDelta(sizes.at(static_cast<std::size_t>(position)));
    }
    std::vector<Engine::Vector2> sizes;

private:
    static std::vector<std::string> Names(std::size_t count) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < count; ++i)
            names.push_back(std::to_string(i));
        return names;
    }
};

} // namespace LayoutFakes
