#pragma once
#include "engine/ui/Image.h"
#include "game/ui/ProgressBar.h"

namespace ZEV::MVVM {

// Sets the image's fill amount at once.
class ImageProgressBar : public ProgressBar {
public:
    ImageProgressBar() = default;
    void Setup(float value) override;

    ENGINE_DECLARE_FIELDS(ImageProgressBar)

    // Serialised: an image with fill.
    Engine::Ref<Engine::Image> image;
};

} // namespace ZEV::MVVM
