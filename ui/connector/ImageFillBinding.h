/*
 * Ties an observable float to an image: the template base takes both, and this class adds only the
 * step that applies a value.
 */
#pragma once
#include <memory>

#include "engine/ui/Image.h"
#include "mvvm/mvvm/TargetBinding.h"

namespace ZEV::LibraryConnector {

// Sets the image's fill amount.
class ImageFillBinding : public MVVM::TargetBinding<Engine::Ref<Engine::Image>, float> {
public:
    ImageFillBinding(Engine::Ref<Engine::Image> target, std::shared_ptr<MVVM::IObservableValue<float>> source);

protected:
    void DoBind(const float& value) override;
};

} // namespace ZEV::LibraryConnector
