#include "mvvm/mvvm/UnityUI/GraphicColorBinding.h"

#include <utility>

namespace ZEV::MVVM::UnityUI {

GraphicColorBinding::GraphicColorBinding(Engine::Ref<Engine::Graphic> target,
                                         std::shared_ptr<IObservableValue<Engine::Color>> source)
    : TargetBinding(std::move(target), std::move(source)) {}

void GraphicColorBinding::DoBind(const Engine::Color& value) { Target()->SetColor(value); }

} // namespace ZEV::MVVM::UnityUI
