/*
 * Shows a view model's icon in a single image. The binding is made in CreateBindings, after the
 * base class's own, and takes its sprite source from the view model.
 */
#pragma once
#include "engine/ui/Image.h"
#include "game/ui/SmallZombieIconViewModel.h"
#include "game/ui/TarskViewElement.h"

namespace Tarsk::Views {

class SmallZombieIconView : public ViewModels::TarskViewElement<ViewModels::SmallZombieIconViewModel> {
public:
    SmallZombieIconView() = default;

    ENGINE_DECLARE_FIELDS(SmallZombieIconView)

    // Serialised.
    Engine::Ref<Engine::Image> icon;

protected:
    void CreateBindings() override {
        TarskViewElement::CreateBindings();
        Bind().AddressableImage(icon, viewModel->Icon());
    }
};

} // namespace Tarsk::Views
