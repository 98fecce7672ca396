#include "mvvm/mvvm/UnityUI/GameObjectActiveBinding.h"

#include <utility>

namespace ZEV::MVVM::UnityUI {

GameObjectActiveBinding::GameObjectActiveBinding(const Engine::Ref<Engine::SceneObject>& target,
                                                 std::shared_ptr<IObservableValue<bool>> source)
    : TargetBinding(target ? target->transform() : Engine::Ref<Engine::Transform>(), std::move(source)) {}

void GameObjectActiveBinding::DoBind(const bool& value) { Target()->sceneObject()->SetActive(value); }

} // namespace ZEV::MVVM::UnityUI
