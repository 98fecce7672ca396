#pragma once
// Hands each list of an observable to the ISetupable<UniformList<T>> on a scene object (a uniform
// list view, or any component that takes such a list).
#include <memory>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/ui/UniformListView.h"
#include "mvvm/mvvm/TargetBinding.h"

namespace Tarsk::Views {

template <class T>
class UniformListBinding : public ZEV::MVVM::TargetBinding<Engine::Ref<Engine::SceneObject>, UniformList<T>> {
public:
    using Base = ZEV::MVVM::TargetBinding<Engine::Ref<Engine::SceneObject>, UniformList<T>>;

    UniformListBinding(Engine::Ref<Engine::SceneObject> target,
                       std::shared_ptr<ZEV::MVVM::IObservableValue<UniformList<T>>> source)
        : Base(std::move(target), std::move(source)) {}

protected:
    // NullReferenceException when the object has no such component (or is gone).
    void DoBind(const UniformList<T>& value) override {
        const Engine::Ref<Engine::SceneObject>& target = this->Target();
        if (!target) throw Engine::NullReferenceException();
        auto setupable = target->template GetComponent<ZEV::Base::ISetupable<UniformList<T>>>();
        if (!setupable) throw Engine::NullReferenceException();
        setupable->Setup(value);
    }
};

} // namespace Tarsk::Views
