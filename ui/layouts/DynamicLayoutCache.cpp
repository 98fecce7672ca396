/*
 * Hands out elements for positions and takes them back, making a new one only when no pooled one
 * fits. Pop looks up the position's type, takes a backup, an idle element or a new instance, lets
 * the adapter fill it and tells the extensions; Push reverses this. Sizes are found by popping and
 * pushing a real element, then kept as the adapter asks. On a change of adapter Clear must run
 * before Setup, because it asks the old adapter for each type's template.
 */
#include "ui/layouts/DynamicLayoutCache.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/SceneObject.h"

namespace ZEV::Layouts {

DynamicLayoutCache::DynamicLayoutCache(ElementRef parent) : parent(std::move(parent)) {}

void DynamicLayoutCache::Setup(std::shared_ptr<Adapter> adapter) {
    adapter_ = std::move(adapter);
}

Adapter& DynamicLayoutCache::RequireAdapter() const {
    if (!adapter_) throw Engine::NullReferenceException();
    return *adapter_;
}

int DynamicLayoutCache::Count() const {
    return RequireAdapter().Count();
}

bool DynamicLayoutCache::HasElementValue(int, const std::string&) const {
    return false;
}
ZEV::Base::Boxed DynamicLayoutCache::GetElementValue(int, const std::string&) const {
    return {};
}

ElementRef DynamicLayoutCache::Pop(int position) {
    Adapter& adapter = RequireAdapter();
    const int type = adapter.GetType(position);
    ElementRef element;
    bool fresh = false;
    ElementRef prefab = adapter.GetPrefabForType(type);
    // Backups are matched by template rather than type, since another adapter may number its types
    // differently.
    auto backup = backupPrefabToTransforms_.find(prefab);
    if (backup != backupPrefabToTransforms_.end() && !backup->second.empty()) {
        element = backup->second.front();
        backup->second.pop_front();
        // A backup counts as fresh because the type recorded for it may come from the previous
        // adapter, and Push relies on that record to choose the pool.
        fresh = true;
    } else if (auto idle = cachePerType_.find(type); idle != cachePerType_.end() && !idle->second.empty()) {
        element = idle->second.back();
        idle->second.pop_back();
    } else {
        if (!prefab) throw Engine::ArgumentException("The object to instantiate is none.");
        element = Engine::Object::Instantiate(prefab, parent);
        fresh = true;
    }
    if (fresh) {
        cachePerType_[type];
        createdRectToType_[element] = type;
        // Temporary objects of the design-time preview: the scene editor neither lists nor saves them.
        if (!Engine::Application::isPlaying())
            element->sceneObject()->SetHideFlags(Engine::HideFlags::HideInHierarchy |
                                                 Engine::HideFlags::DontSave);
    }

    element->sceneObject()->SetActive(true);
    try {
        adapter.Setup(element, position);
    } catch (...) {
        // An element the adapter could not fill goes back to its pool instead of staying shown and lost.
        cachePerType_[type].push_back(element);
        element->sceneObject()->SetActive(false);
        throw;
    }
    // Recorded only after the adapter has filled the element, so a failed fill is neither listed
    // as shown nor reported to extensions.
    usedElementToPosition_[element] = position;
    // A copy is walked, so a callback may add or remove extensions without disturbing the loop.
    auto extensions = extensions_;
    for (const auto& extension : extensions)
        if (auto* e = extension.get()) e->OnElementEnabled(position, element);
    return element;
}

void DynamicLayoutCache::Push(const ElementRef& rect) {
    auto created = createdRectToType_.find(rect);
    if (created == createdRectToType_.end())
        throw Engine::ArgumentException("Trying to push transform not created with different cache");
    cachePerType_[created->second].push_back(rect);
    rect->sceneObject()->SetActive(false);
    auto used = usedElementToPosition_.find(rect);
    if (used == usedElementToPosition_.end()) return;
    const int position = used->second;
    // The entry goes before the callbacks, so an extension added from one of them is not told that
    // this element is shown.
    usedElementToPosition_.erase(rect);
    auto extensions = extensions_;
    for (const auto& extension : extensions)
        if (auto* e = extension.get()) e->OnElementDisabled(position, rect);
}

Engine::Vector2 DynamicLayoutCache::Measure(int position) {
    // Takes the full way through Pop and Push, so extensions see the position start and stop even
    // for a measurement.
    ElementRef element = Pop(position);
    Engine::Vector2 size = element->rect().size();
    Engine::Vector3 scale = element->localScale();
    Push(element);
    // The local scale counts: a width of 100 at scale 0.5 measures 50.
    return {size.x * scale.x, size.y * scale.y};
}

Engine::Vector2 DynamicLayoutCache::GetElementSize(int position) {
    Adapter& adapter = RequireAdapter();
    const SizeCacheType kind = adapter.GetSizeCache(position);
    switch (kind) {
    case SizeCacheType::Never:
        return Measure(position);
    case SizeCacheType::PerItem: {
        auto found = cachedSizePerPosition_.find(position);
        if (found != cachedSizePerPosition_.end()) return found->second;
        Engine::Vector2 size = Measure(position);
        cachedSizePerPosition_[position] = size;
        return size;
    }
    case SizeCacheType::PerType: {
        const int type = adapter.GetType(position);
        auto found = cachedSizePerType_.find(type);
        if (found != cachedSizePerType_.end()) return found->second;
        // The first measured position speaks for its type: if position 5 of type 2 gives 100 by
        // 40, position 9 of type 2 gets that size without being popped, until Clear.
        Engine::Vector2 size = Measure(position);
        cachedSizePerType_[type] = size;
        return size;
    }
    case SizeCacheType::Custom:
        return adapter.GetCustomElementSize(position);
    }
    throw Engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter "
        "'Wrong size cache: " +
        std::to_string(static_cast<int>(kind)) + "')");
}

void DynamicLayoutCache::Clear() {
    for (auto& [type, stack] : cachePerType_) {
        auto& backups = backupPrefabToTransforms_[RequireAdapter().GetPrefabForType(type)];
        // Walks from the top of the stack down, since Pop takes backups from the front: with no
        // earlier backups, the pool [A, B] becomes B, A, and B is still handed out first.
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            backups.push_back(*it);
    }
    cachePerType_ = {};
    cachedSizePerPosition_.clear();
    cachedSizePerType_.clear();
    usedElementToPosition_ = {};
}

void DynamicLayoutCache::AddExtension(const ExtensionRef& extension) {
    extensions_.push_back(extension);
    // An extension that joins late is told about the elements already shown.
    auto used = usedElementToPosition_;
    for (const auto& [element, position] : used)
        if (auto* e = extension.get()) e->OnElementEnabled(position, element);
}

void DynamicLayoutCache::RemoveExtension(const ExtensionRef& extension) {
    // Drops the latest registration: removing A from [A, B, A] leaves [A, B]. The base of the next
    // reverse iterator points at the element found.
    auto found = std::find(extensions_.rbegin(), extensions_.rend(), extension);
    if (found != extensions_.rend()) extensions_.erase(std::next(found).base());
    auto used = usedElementToPosition_;
    for (const auto& [element, position] : used)
        if (auto* e = extension.get()) e->OnElementDisabled(position, element);
}

bool DynamicLayoutCache::HasExtension(const ExtensionRef& extension) const {
    return std::find(extensions_.begin(), extensions_.end(), extension) != extensions_.end();
}

} // namespace ZEV::Layouts
