#pragma once
#include <memory>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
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
