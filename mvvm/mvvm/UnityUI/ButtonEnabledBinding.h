#pragma once
#include <memory>

#include "engine/ui/Button.h"
#include "mvvm/mvvm/TargetBinding.h"

namespace ZEV::MVVM::UnityUI {

// Enables or disables the button component itself.
class ButtonEnabledBinding : public TargetBinding<Engine::Ref<Engine::Button>, bool> {
public:
    ButtonEnabledBinding(Engine::Ref<Engine::Button> target, std::shared_ptr<IObservableValue<bool>> source);

protected:
    void DoBind(const bool& value) override;
};

} // namespace ZEV::MVVM::UnityUI
