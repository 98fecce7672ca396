/*
 * Ties one icon image to the sprite source its view model offers.
 */
#pragma once
// One icon of the level-up preview.
#include "engine/ui/Image.h"
#include "game/ui/TarskViewElement.h"
#include "metagame/screens/levelup/LevelUpUnlockableViewModel.h"

namespace Tarsk::Views {

class LevelUpUnlockableView : public ViewModels::TarskViewElement<ViewModels::LevelUpUnlockableViewModel> {
public:
    LevelUpUnlockableView() = default;

    ENGINE_DECLARE_FIELDS(LevelUpUnlockableView)

    // Serialised.
    Engine::Ref<Engine::Image> icon;

protected:
    void CreateBindings() override {
        // The base's bindings come first. The view model must be set by now, as the next line
        // dereferences it without a check.
        TarskViewElement::CreateBindings();
        Bind().AddressableImage(icon, this->viewModel->SmallIcon());
    }
};

} // namespace Tarsk::Views
