/*
 * Connects a serialised button to the command held by the view model, so a press reaches whatever
 * command the owner passed in; the view adds no logic of its own.
 */
#pragma once
// The best-kill button and its holder.
#include "game/ui/TarskButton.h"
#include "game/ui/TarskViewElement.h"
#include "game/ui/ViewWrapper.h"
#include "metagame/screens/profile/BestKillViewModel.h"

namespace Tarsk::Views {

class BestKillView : public ViewModels::TarskViewElement<BestKillViewModel> {
public:
    BestKillView() = default;

    ENGINE_DECLARE_FIELDS(BestKillView)

    // Serialised.
    Engine::Ref<Engine::Button> button;

protected:
    void CreateBindings() override {
        // Called by name because the override hides it; without this call the base's own bindings
        // would be skipped.
        TarskViewElement::CreateBindings();
        Bind().ButtonClick(button, this->viewModel->Clicked());
    }
};

class BestKillViewWrapper : public ViewWrapper<BestKillView> {
public:
    BestKillViewWrapper() = default;
    ENGINE_DECLARE_FIELDS(BestKillViewWrapper)
};

} // namespace Tarsk::Views
