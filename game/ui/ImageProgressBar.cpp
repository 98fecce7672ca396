#include "game/ui/ImageProgressBar.h"

namespace ZEV::MVVM {

void ImageProgressBar::Setup(float value) {
    if (image) image->SetFillAmount(Shown(value));
}

} // namespace ZEV::MVVM

// The stored fields of ImageProgressBar's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::MVVM::ImageProgressBar, ProgressBar, image)
