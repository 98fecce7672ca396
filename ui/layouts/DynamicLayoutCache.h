#pragma once
// The element pool of a dynamic layout. Elements are made from the adapter's templates under
// `parent`, pooled per element type when hidden (deactivated, never destroyed), kept across adapter
// changes as backups keyed by template, and measured under the adapter's size-cache kind. Extensions
// are told when an element starts (Pop) and stops (Push) showing a position.
//
// Callers return every element they Pop once, and all of them before Clear.
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "ui/layouts/DynamicLayoutItemsSource.h"
#include "ui/layouts/IDynamicLayoutExtension.h"

namespace ZEV::Layouts {

class DynamicLayoutCache : public DynamicLayoutItemsSource {
public:
    explicit DynamicLayoutCache(ElementRef parent);

    void Setup(std::shared_ptr<Adapter> adapter);

    int Count() const override;
    // ArgumentOutOfRangeException "... (Parameter 'Wrong size cache: {0}')" for an unknown kind.
    Engine::Vector2 GetElementSize(int position) override;
    ElementRef Pop(int position) override;
    // ArgumentException "Trying to push transform not created with different cache" for a foreign element.
    void Push(const ElementRef& rect) override;
    bool HasElementValue(int position, const std::string& key) const override;
    ZEV::Base::Boxed GetElementValue(int position, const std::string& key) const override;

    // Before the adapter is replaced: idle elements become backups under their (old) template.
    void Clear();

    void AddExtension(const ExtensionRef& extension);
    void RemoveExtension(const ExtensionRef& extension);
    bool HasExtension(const ExtensionRef& extension) const;

    const ElementRef parent;

private:
    Adapter& RequireAdapter() const;
    Engine::Vector2 Measure(int position);

    std::shared_ptr<Adapter> adapter_;
    Engine::OrderedMap<int, std::vector<ElementRef>> cachePerType_; // back is the top of a stack
    std::unordered_map<ElementRef, int> createdRectToType_;
    std::unordered_map<int, Engine::Vector2> cachedSizePerType_;
    std::unordered_map<int, Engine::Vector2> cachedSizePerPosition_;
    Engine::OrderedMap<ElementRef, int> usedElementToPosition_;
    std::vector<ExtensionRef> extensions_;
    std::unordered_map<ElementRef, std::deque<ElementRef>> backupPrefabToTransforms_;
};

} // namespace ZEV::Layouts
