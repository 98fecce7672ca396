/*
 * Hands the target and the observable to TargetBinding and writes the float it delivers to the
 * slider, unclamped here.
 */
#include "ui/connector/SliderBinding.h"

#include <utility>

namespace ZEV::LibraryConnector {

SliderBinding::SliderBinding(Engine::Ref<Engine::Slider> target, std::shared_ptr<MVVM::IObservableValue<float>> source)
    : TargetBinding(std::move(target), std::move(source)) {}

void SliderBinding::DoBind(const float& value) { Target()->SetValue(value); }

} // namespace ZEV::LibraryConnector
