#pragma once
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/SliderViewModel.h"
#include "game/ui/TarskViewElement.h"

namespace Tarsk::Views {

// The slider follows the view model's value and fires its command at every move; the label shows the
// value's text.
class SliderView : public ViewModels::TarskViewElement<ViewModels::SliderViewModel> {
public:
    SliderView() = default;

    // Serialised.
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::TextLabel> text;

    ENGINE_DECLARE_FIELDS(SliderView)

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
