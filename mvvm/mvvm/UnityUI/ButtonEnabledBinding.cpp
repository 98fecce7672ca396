#include "mvvm/mvvm/UnityUI/ButtonEnabledBinding.h"

#include <utility>

namespace ZEV::MVVM::UnityUI {

ButtonEnabledBinding::ButtonEnabledBinding(Engine::Ref<Engine::Button> target, std::shared_ptr<IObservableValue<bool>> source)
    : TargetBinding(std::move(target), std::move(source)) {}

void ButtonEnabledBinding::DoBind(const bool& value) { Target()->SetEnabled(value); }

} // namespace ZEV::MVVM::UnityUI
