#include "game/ui/ActivatableTarskButtonBinding.h"

#include <utility>

namespace Tarsk::Views {

ActivatableTarskButtonBinding::ActivatableTarskButtonBinding(Engine::Ref<TarskButton> target,
                                                             std::shared_ptr<ZEV::MVVM::IObservableValue<bool>> source)
    : TargetBinding(std::move(target), std::move(source)) {}

void ActivatableTarskButtonBinding::DoBind(const bool& value) {
    // A button destroyed before its view is not written to.
    if (Target()) Target()->SetInteractable(value);
}

} // namespace Tarsk::Views
