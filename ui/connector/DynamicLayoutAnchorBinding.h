#pragma once
#include <memory>

#include "mvvm/mvvm/UnityUI/Binding.h"

namespace ZEV::LibraryConnector {

// Moves the first active dynamic layout anchor on the scene object or below it (depth first, the
// object itself first) to the bound element: at once on the first value, smoothly on every later
// one. Without an anchor the value is skipped with a warning, and the next one that reaches an anchor
// still jumps.
class DynamicLayoutAnchorBinding : public MVVM::UnityUI::Binding<int> {
public:
    DynamicLayoutAnchorBinding(Engine::Ref<Engine::SceneObject> target,
                               std::shared_ptr<MVVM::IObservableValue<int>> source);

protected:
    void DoBind(const int& value) override;

private:
    bool firstBind = true;
};

} // namespace ZEV::LibraryConnector
