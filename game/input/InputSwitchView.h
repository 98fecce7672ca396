#pragma once
// The input-switch window: hands the view model's settings to its InputSwitchController as they are
// when the window shows and at every change. Its input stays enabled whatever the window system asks,
// so the look controls keep working under the windows opened above it.
#include "game/input/InputSwitchController.h"
#include "game/input/InputSwitchViewModel.h"
#include "game/ui/TarskWindow.h"

namespace Tarsk::Views {

class InputSwitchView : public TarskWindow<ViewModels::InputSwitchViewModel> {
public:
    Engine::Ref<InputSwitchController> inputSwitchController;

    void SetInputEnabled(bool) override {}

    ENGINE_DECLARE_FIELDS(InputSwitchView)

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
