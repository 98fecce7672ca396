#pragma once
#include <vector>

#include "core/base/ISetupable.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "ui/layouts/BaseAdapter.h"
#include "ui/layouts/LayoutIndex.h"
#include "ui/layouts/ReorderableAdapter.h"

namespace ZEV::Layouts {

// Every element from one template whose root carries an ISetupable<TModel>, one model per position.
template <class TModel> class UniformListAdapter : public BaseAdapter, public ReorderableAdapter {
public:
    using Setupable = ZEV::Base::ISetupable<TModel>;

    // NullReferenceException for a missing prefab, InvalidCastException for one that is not a component.
    UniformListAdapter(const Engine::Ref<Setupable>& prefab, std::vector<TModel> models,
                       bool allowResizeElements)
        : prefab(TemplateOf(prefab)), sizeCacheType(CacheType(allowResizeElements)),
          models(std::move(models)) {}
    // The object's ISetupable<TModel> component; NullReferenceException when it has none.
    UniformListAdapter(const Engine::Ref<Engine::SceneObject>& prefab, std::vector<TModel> models,
                       bool allowResizeElements)
        : UniformListAdapter(SetupableOf(prefab), std::move(models), allowResizeElements) {}

    int Count() const override { return static_cast<int>(models.size()); }
    ElementRef GetPrefabForType(int) const override { return prefab; }
    void Setup(const ElementRef& element, int position) override {
        const TModel& model = detail::At(models, position);
        element->template GetComponent<Setupable>()->Setup(model);
    }
    SizeCacheType GetSizeCache(int) const override { return sizeCacheType; }

    // Entry i of the new list is models[newOrder[i]]; the models change only when every entry is in range.
    void Reorder(const NewOrder& newOrder) override {
        std::vector<TModel> rearranged;
        rearranged.reserve(models.size());
        for (std::size_t i = 0; i < models.size(); ++i)
            rearranged.push_back(detail::At(models, detail::At(newOrder, static_cast<int>(i))));
        models = std::move(rearranged);
        NotifyReordered(newOrder);
    }

    const ElementRef prefab;
    const SizeCacheType sizeCacheType;
    std::vector<TModel> models;

private:
    static SizeCacheType CacheType(bool allowResizeElements) {
        return allowResizeElements ? SizeCacheType::PerItem : SizeCacheType::PerType;
    }
    static ElementRef TemplateOf(const Engine::Ref<Setupable>& prefab) {
        if (!prefab) throw Engine::NullReferenceException();
        auto* component = dynamic_cast<Engine::Component*>(prefab.object());
        if (!component) throw Engine::InvalidCastException();
        return component->rectTransform();
    }
    static Engine::Ref<Setupable> SetupableOf(const Engine::Ref<Engine::SceneObject>& prefab) {
        if (!prefab) throw Engine::NullReferenceException();
        auto setupable = prefab->GetComponent<Setupable>();
        if (!setupable) throw Engine::NullReferenceException();
        return setupable;
    }
};

} // namespace ZEV::Layouts
