#pragma once
#include <memory>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "mvvm/mvvm/TargetBinding.h"

namespace ZEV::MVVM::UnityUI {

// A binding whose target is a scene object; subclasses say what a value does to it.
template <class TValue>
class Binding : public TargetBinding<Engine::Ref<Engine::SceneObject>, TValue> {
public:
    Binding(Engine::Ref<Engine::SceneObject> target, std::shared_ptr<IObservableValue<TValue>> source)
        : TargetBinding<Engine::Ref<Engine::SceneObject>, TValue>(std::move(target), std::move(source)) {}
};

} // namespace ZEV::MVVM::UnityUI
