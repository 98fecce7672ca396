/*
 * Hands each bound float to the image unchanged; any limiting of the range is left to the image.
 */
#include "ui/connector/ImageFillBinding.h"

#include <utility>

namespace ZEV::LibraryConnector {

ImageFillBinding::ImageFillBinding(Engine::Ref<Engine::Image> target, std::shared_ptr<MVVM::IObservableValue<float>> source)
    : TargetBinding(std::move(target), std::move(source)) {}

void ImageFillBinding::DoBind(const float& value) { Target()->SetFillAmount(value); }

} // namespace ZEV::LibraryConnector
