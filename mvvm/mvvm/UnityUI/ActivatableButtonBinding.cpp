#include "mvvm/mvvm/UnityUI/ActivatableButtonBinding.h"

#include <utility>

namespace ZEV::MVVM::UnityUI {

ActivatableButtonBinding::ActivatableButtonBinding(Engine::Ref<Engine::Button> target,
                                                   std::shared_ptr<IObservableValue<bool>> source)
    : TargetBinding(std::move(target), std::move(source)) {}

void ActivatableButtonBinding::DoBind(const bool& value) { Target()->SetInteractable(value); }

} // namespace ZEV::MVVM::UnityUI
