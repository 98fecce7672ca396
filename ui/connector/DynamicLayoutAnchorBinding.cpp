/*
 * Applies each bound index to a layout anchor that is looked up again for every value, so an
 * anchor that appears or is replaced later is still found. The one piece of state is a flag that
 * picks between a jump and a smooth move.
 */
#include "ui/connector/DynamicLayoutAnchorBinding.h"

#include <utility>

#include "engine/base/Debug.h"
#include "ui/layouts/DynamicLayoutAnchor.h"

namespace ZEV::LibraryConnector {

DynamicLayoutAnchorBinding::DynamicLayoutAnchorBinding(Engine::Ref<Engine::SceneObject> target,
                                                       std::shared_ptr<MVVM::IObservableValue<int>> source)
    : Binding(std::move(target), std::move(source)) {}

void DynamicLayoutAnchorBinding::DoBind(const int& value) {
    auto anchor = Target()->GetComponentInChildren<Layouts::DynamicLayoutAnchor>();
    // A failure here would stop the source's dispatch to its other listeners.
    if (!anchor) {
        Engine::Debug::LogWarning(
            "DynamicLayoutAnchorBinding.DoBind: there is no active DynamicLayoutAnchor on " +
            Target()->name());
        return;
    }
    if (firstBind)
        anchor->MoveToElementImmediately(value);
    else
        anchor->MoveToElement(value);
    // Cleared only after a move, so the early return above keeps the jump pending: with 3 arriving
    // before there is an anchor, then 5 and 2, 3 is skipped, 5 jumps and 2 moves smoothly.
    firstBind = false;
}

} // namespace ZEV::LibraryConnector
