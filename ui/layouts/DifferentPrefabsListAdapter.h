/*
 * Serves a fixed list of models whose elements may differ in type. A position leads to a model,
 * the model to a type through getType, and the type to a template through a map lookup; Setup
 * takes the position again and hands the element and its model to the callback. Both
 * specializations check prefabs and setup while constructing, but getType only when a type is
 * asked for. The members are const, so showing another list takes a new adapter.
 */
#pragma once
// DifferentPrefabsListAdapter<TModel>: each model picks its element type, each type has its template,
// a callback fills the element's scene object. DifferentPrefabsListAdapter<TElement, TModel>: the
// same with templates given as TElement components and a callback that gets the element's TElement.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "ui/layouts/BaseAdapter.h"
#include "ui/layouts/LayoutIndex.h"

namespace ZEV::Layouts {

using PrefabsByType = std::map<int, ElementRef>;

// Declared without a body: one argument selects the scene object version, two the component
// version, and any other count fails to compile.
template <class... Ts> class DifferentPrefabsListAdapter;

namespace detail {

// A type without a template raises an exception naming the key, so a getType result missing from
// the map shows up here and not as an empty reference further on.
inline ElementRef PrefabAt(const PrefabsByType& prefabs, int type) {
    auto found = prefabs.find(type);
    if (found == prefabs.end())
        throw Engine::KeyNotFoundException("The given key '" + std::to_string(type) +
                                           "' was not present in the dictionary.");
    return found->second;
}

// The constructors accept an empty getType; it is reported here, on the first request for a type,
// ahead of the std::bad_function_call that calling it would raise.
template <class TModel> int TypeOf(const std::function<int(const TModel&)>& getType, const TModel& model) {
    if (!getType) throw Engine::NullReferenceException();
    return getType(model);
}

// Once elements may resize, two of the same type can differ in size, so a size cached for the type
// would be wrong for one of them; each item then needs its own entry.
inline SizeCacheType ListCacheType(bool allowResizeElements) {
    return allowResizeElements ? SizeCacheType::PerItem : SizeCacheType::PerType;
}

} // namespace detail

template <class TModel> class DifferentPrefabsListAdapter<TModel> : public BaseAdapter {
public:
    using SetupCallback = std::function<void(const Engine::Ref<Engine::SceneObject>&, const TModel&)>;
    using TypeConverter = std::function<int(const TModel&)>;

    // ArgumentException "Prefab cannot be null" without prefabs, then "Setup cannot be null" without setup.
    DifferentPrefabsListAdapter(std::shared_ptr<const PrefabsByType> prefabs, std::vector<TModel> models,
                                SetupCallback setup, TypeConverter getType, bool allowResizeElements)
        : prefabs(Required(std::move(prefabs))), models(std::move(models)),
          setup(RequiredSetup(std::move(setup))), getType(std::move(getType)),
          sizeCacheType(detail::ListCacheType(allowResizeElements)) {}

    int Count() const override { return static_cast<int>(models.size()); }
    // The converter runs on every call and its result is not kept, so getType should answer the
    // same for an unchanged model.
    int GetType(int position) const override { return detail::TypeOf(getType, detail::At(models, position)); }
    ElementRef GetPrefabForType(int type) const override { return detail::PrefabAt(*prefabs, type); }
    void Setup(const ElementRef& element, int position) override {
        const TModel& model = detail::At(models, position);
        setup(element->sceneObject(), model);
    }
    SizeCacheType GetSizeCache(int) const override { return sizeCacheType; }

    // Shared with the caller, not copied: a change made through another pointer to this map shows
    // in later lookups. It is declared before setup, and members are initialized in declaration
    // order, so missing prefabs are reported before a missing callback.
    const std::shared_ptr<const PrefabsByType> prefabs;
    const std::vector<TModel> models;
    const SetupCallback setup;
    const TypeConverter getType;
    const SizeCacheType sizeCacheType;

private:
    static std::shared_ptr<const PrefabsByType> Required(std::shared_ptr<const PrefabsByType> prefabs) {
        if (!prefabs) throw Engine::ArgumentException("Prefab cannot be null");
        return prefabs;
    }
    static SetupCallback RequiredSetup(SetupCallback setup) {
        if (!setup) throw Engine::ArgumentException("Setup cannot be null");
        return setup;
    }
};

template <class TElement, class TModel>
class DifferentPrefabsListAdapter<TElement, TModel> : public BaseAdapter {
public:
    using ElementPrefabs = std::map<int, Engine::Ref<TElement>>;
    using SetupCallback = std::function<void(const Engine::Ref<TElement>&, const TModel&)>;
    using TypeConverter = std::function<int(const TModel&)>;

    // ArgumentNullException without prefabs (their conversion), ArgumentException "Setup cannot be
    // null" without setup, NullReferenceException for a none among the prefabs.
    DifferentPrefabsListAdapter(const std::shared_ptr<const ElementPrefabs>& prefabs,
                                std::vector<TModel> models, SetupCallback setup, TypeConverter getType,
                                bool allowResizeElements)
        : prefabs(Convert(prefabs)), models(std::move(models)), setup(RequiredSetup(std::move(setup))),
          getType(std::move(getType)), sizeCacheType(detail::ListCacheType(allowResizeElements)) {}

    int Count() const override { return static_cast<int>(models.size()); }
    int GetType(int position) const override { return detail::TypeOf(getType, detail::At(models, position)); }
    ElementRef GetPrefabForType(int type) const override { return detail::PrefabAt(prefabs, type); }
    void Setup(const ElementRef& element, int position) override {
        const TModel& model = detail::At(models, position);
        setup(element->template GetComponent<TElement>(), model);
    }
    SizeCacheType GetSizeCache(int) const override { return sizeCacheType; }

    // Unlike the shared map of the other specialization this is an own copy, made once by Convert;
    // later changes to the caller's map do not reach it.
    const PrefabsByType prefabs;
    const std::vector<TModel> models;
    const SetupCallback setup;
    const TypeConverter getType;
    const SizeCacheType sizeCacheType;

private:
    static PrefabsByType Convert(const std::shared_ptr<const ElementPrefabs>& prefabs) {
        if (!prefabs) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'source')");
        PrefabsByType converted;
        // Stores each component's rectTransform under the same key, so PrefabAt can serve both
        // specializations. Keys in the source map are unique, so emplace drops none.
        for (const auto& [type, element] : *prefabs)
            converted.emplace(type, element->rectTransform());
        return converted;
    }
    static SetupCallback RequiredSetup(SetupCallback setup) {
        if (!setup) throw Engine::ArgumentException("Setup cannot be null");
        return setup;
    }
};

} // namespace ZEV::Layouts
