#pragma once
#include <memory>

#include "engine/ui/Slider.h"
#include "mvvm/mvvm/TargetBinding.h"

namespace ZEV::LibraryConnector {

// Sets the slider's value through its notifying setter, so its value-changed listeners (a
// SliderValueChangedBinding among them) hear of every real change.
class SliderBinding : public MVVM::TargetBinding<Engine::Ref<Engine::Slider>, float> {
public:
    SliderBinding(Engine::Ref<Engine::Slider> target, std::shared_ptr<MVVM::IObservableValue<float>> source);

protected:
    void DoBind(const float& value) override;
};

} // namespace ZEV::LibraryConnector
