#pragma once
// Fills a list of views from the bound models, by position: view i is set up with model i and
// active, views past the last model are deactivated (never destroyed). When the list is too short,
// views are made from `prefab` and appended, under the first view's parent, or under the template's
// own parent when the list has no live first view; a null entry counts as a position (its model gets
// no view). Without a template, or with one and nowhere to put its copies (logged once per bind), the
// models past the list get no view.
#include <memory>
#include <utility>
#include <vector>

#include "core/base/ISetupable.h"
#include "engine/base/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "mvvm/mvvm/TargetBinding.h"

namespace ZEV::LibraryConnector {

template <class TModel, class TView>
class ViewListBinding
    : public MVVM::TargetBinding<std::shared_ptr<std::vector<Engine::Ref<TView>>>, std::vector<TModel>> {
    static_assert(std::is_base_of_v<Base::ISetupable<TModel>, TView>, "views are set up with their model");

public:
    using Views = std::shared_ptr<std::vector<Engine::Ref<TView>>>;
    using Models = std::vector<TModel>;
    using Base = MVVM::TargetBinding<Views, Models>;

    ViewListBinding(Views target, std::shared_ptr<MVVM::IObservableValue<Models>> source,
                    Engine::Ref<TView> prefab)
        : Base(std::move(target), std::move(source)), prefab(std::move(prefab)) {}
    ViewListBinding(Views target, Models value, Engine::Ref<TView> prefab)
        : Base(std::move(target), std::move(value)), prefab(std::move(prefab)) {}

protected:
    void DoBind(const Models& value) override {
        auto& views = *this->Target();
        std::size_t index = 0;
        bool warned = false;
        for (const auto& model : value) {
            if (index >= views.size() && prefab) {
                Engine::Ref<Engine::Transform> parent;
                bool hasPlace = false;
                if (!views.empty() && views.front()) {
                    parent = views.front()->transform()->parent();
                    hasPlace = true;
                } else if (auto own = prefab->transform()->parent()) {
                    parent = own;
                    hasPlace = true;
                }
                if (hasPlace) {
                    views.push_back(Engine::Object::Instantiate(prefab, parent, false));
                } else if (!warned) {
                    Engine::Debug::LogWarning("ViewListBinding.DoBind: there is no place for views of " +
                                              prefab->name());
                    warned = true;
                }
            }
            if (index >= views.size()) continue;
            if (views[index]) views[index]->Setup(model);
            ++index;
        }
        for (std::size_t i = 0; i < views.size(); ++i)
            if (views[i] && views[i]->sceneObject()) views[i]->sceneObject()->SetActive(i < index);
    }

private:
    const Engine::Ref<TView> prefab;
};

} // namespace ZEV::LibraryConnector
