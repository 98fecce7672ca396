#include "game/ui/ImageProgressBar.h"

namespace ZEV::MVVM {

void ImageProgressBar::Setup(float value) {
    if (image) image->SetFillAmount(Shown(value));
}

} // namespace ZEV::MVVM
