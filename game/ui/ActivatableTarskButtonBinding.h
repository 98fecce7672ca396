#pragma once
#include <memory>

#include "game/ui/TarskButton.h"
#include "mvvm/mvvm/TargetBinding.h"

namespace Tarsk::Views {

// Writes each applied flag to the button's interactable (with its state transition).
class ActivatableTarskButtonBinding : public ZEV::MVVM::TargetBinding<Engine::Ref<TarskButton>, bool> {
public:
    ActivatableTarskButtonBinding(Engine::Ref<TarskButton> target,
                                  std::shared_ptr<ZEV::MVVM::IObservableValue<bool>> source);

protected:
    void DoBind(const bool& value) override;
};

} // namespace Tarsk::Views
