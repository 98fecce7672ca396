/*
 * Adds no logic of its own: the constructor moves both references into CommandEventBinding, which
 * the header instantiates for the slider's event.
 */
#include "ui/connector/SliderValueChangedBinding.h"

#include <utility>

namespace ZEV::LibraryConnector {

SliderValueChangedBinding::SliderValueChangedBinding(Engine::Ref<Engine::Slider> slider, std::shared_ptr<Base::ICommand<>> command)
    : CommandEventBinding(std::move(slider), std::move(command)) {}

} // namespace ZEV::LibraryConnector
