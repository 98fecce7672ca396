#pragma once
// Shows a progress view model: its text on one or two labels, its progress as the image's fill (at
// most full; a progress above 1 fills the image).
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/ProgressViewModel.h"
#include "game/ui/TarskViewElement.h"

namespace ZEV::MVVM {

class ImageProgressBarWithText : public Tarsk::ViewModels::TarskViewElement<ProgressViewModel> {
public:
    ImageProgressBarWithText() = default;

    ENGINE_DECLARE_FIELDS(ImageProgressBarWithText)

    // Serialised; the labels are optional.
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::TextLabel> text;
    Engine::Ref<Engine::TextLabel> textCopy;

protected:
    void CreateBindings() override;
};

} // namespace ZEV::MVVM
