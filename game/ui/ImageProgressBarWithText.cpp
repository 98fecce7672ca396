/*
 * Binds a progress view model's text to whichever labels are set, and its progress to an image's
 * fill.
 */
#include "game/ui/ImageProgressBarWithText.h"

#include <algorithm>
#include <cmath>

namespace ZEV::MVVM {

void ImageProgressBarWithText::CreateBindings() {
    TarskViewElement::CreateBindings();
    if (text) Bind().Text(text, viewModel->Text());
    if (textCopy) Bind().Text(textCopy, viewModel->Text());
    Bind().Custom(image, viewModel->Progress(),
                  [](const Engine::Ref<Engine::Image>& target, const float& value) {
                      // A progress of 1.5 is cut to 1 and 0.4 stays as it is; NaN and both
                      // infinities give an empty image.
                      if (target) target->SetFillAmount(std::isfinite(value) ? std::min(value, 1.0f) : 0.0f);
                  });
}

} // namespace ZEV::MVVM

// The stored fields of ImageProgressBarWithText's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::MVVM::ImageProgressBarWithText, Engine::UIBehaviour, image, text, textCopy)
