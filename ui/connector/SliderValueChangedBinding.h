#pragma once
#include <memory>

#include "engine/ui/Slider.h"
#include "ui/connector/CommandEventBinding.h"

namespace ZEV::LibraryConnector {

// Fires the command with the slider's new value (a float) at every change of it.
class SliderValueChangedBinding : public CommandEventBinding<Engine::Slider, float, &Engine::Slider::onValueChanged> {
public:
    SliderValueChangedBinding(Engine::Ref<Engine::Slider> slider, std::shared_ptr<Base::ICommand<>> command);
};

} // namespace ZEV::LibraryConnector
