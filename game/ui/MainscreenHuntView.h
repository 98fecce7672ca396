/*
 * Joins a button and its label to the hunt view model, and declares the wrapper type for that
 * view.
 */
#pragma once
#include "engine/ui/TextLabel.h"
#include "game/ui/MainscreenHuntViewModel.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskViewElement.h"
#include "game/ui/ViewWrapper.h"

namespace Tarsk::Views {

class MainscreenHuntView : public ViewModels::TarskViewElement<ViewModels::MainscreenHuntViewModel> {
public:
    MainscreenHuntView() = default;

    ENGINE_DECLARE_FIELDS(MainscreenHuntView)

    // Serialised.
    Engine::Ref<TarskButton> button;
    Engine::Ref<Engine::TextLabel> buttonText;

protected:
    void CreateBindings() override {
        TarskViewElement::CreateBindings();
        // The command is the one given to the view model's constructor; this view only forwards
        // the click.
        Bind().TarskButtonClick(button, viewModel->Clicked());
        // The text is a watched value, so the label follows a newly equipped lure.
        Bind().Text(buttonText, viewModel->HuntText());
    }
};

class MainscreenHuntViewWrapper : public ViewWrapper<MainscreenHuntView> {
public:
    MainscreenHuntViewWrapper() = default;
    ENGINE_DECLARE_FIELDS(MainscreenHuntViewWrapper)
};

} // namespace Tarsk::Views
