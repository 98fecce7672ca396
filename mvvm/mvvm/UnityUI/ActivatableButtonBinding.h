#pragma once
#include <memory>

#include "engine/ui/Button.h"
#include "mvvm/mvvm/TargetBinding.h"

namespace ZEV::MVVM::UnityUI {

// Makes a button interactable or not.
class ActivatableButtonBinding : public TargetBinding<Engine::Ref<Engine::Button>, bool> {
public:
    ActivatableButtonBinding(Engine::Ref<Engine::Button> target, std::shared_ptr<IObservableValue<bool>> source);

protected:
    void DoBind(const bool& value) override;
};

} // namespace ZEV::MVVM::UnityUI
