#pragma once
#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "mvvm/mvvm/TargetBinding.h"

namespace ZEV::MVVM::UnityUI {

// Shows or hides a scene object (bound through its transform).
class GameObjectActiveBinding : public TargetBinding<Engine::Ref<Engine::Transform>, bool> {
public:
    GameObjectActiveBinding(const Engine::Ref<Engine::SceneObject>& target, std::shared_ptr<IObservableValue<bool>> source);

protected:
    void DoBind(const bool& value) override;
};

} // namespace ZEV::MVVM::UnityUI
