/*
 * Specializes the scene object adapter for elements that fill themselves: the constructor passes
 * the base a callback that finds the element's ISetupable<TModel> and gives it the model. Callers
 * supply just the prefabs, the models and the type converter.
 */
#pragma once
#include "core/base/ISetupable.h"
#include "ui/layouts/DifferentPrefabsListAdapter.h"

namespace ZEV::Layouts {

// Elements filled through their ISetupable<TModel> component.
template <class TModel>
class DifferentPrefabsSetupableListAdapter : public DifferentPrefabsListAdapter<TModel> {
public:
    using Base = DifferentPrefabsListAdapter<TModel>;

    DifferentPrefabsSetupableListAdapter(std::shared_ptr<const PrefabsByType> prefabs,
                                         std::vector<TModel> models, typename Base::TypeConverter getType,
                                         bool allowResizeElements)
        : Base(
              std::move(prefabs), std::move(models),
              [](const Engine::Ref<Engine::SceneObject>& element, const TModel& model) {
                  // Reached from the base's Setup(element, position), which looks up the model
                  // first. The argument types select the static overload, and the lambda captures
                  // nothing, so the stored callback holds no pointer to this adapter.
                  DifferentPrefabsSetupableListAdapter::Setup(element, model);
              },
              std::move(getType), allowResizeElements) {}

    using Base::Setup;
    // NullReferenceException when the element has no ISetupable<TModel>.
    static void Setup(const Engine::Ref<Engine::SceneObject>& element, const TModel& model) {
        element->GetComponent<ZEV::Base::ISetupable<TModel>>()->Setup(model);
    }
};

} // namespace ZEV::Layouts
