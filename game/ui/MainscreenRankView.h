/*
 * Carries a command from the main screen to a button. MainScreenRankViewModel stores the command
 * it is built with, MainscreenRankView binds it to the button's click, and the wrapper makes the
 * view available as a ViewWrapper type. Nothing here depends on what the command does.
 */
#pragma once
// The main screen's rank button: its command (the main screen's) opens the rankings window.
#include <memory>

#include "core/base/ICommand.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskViewElement.h"
#include "game/ui/TarskViewModel.h"
#include "game/ui/ViewWrapper.h"

namespace Tarsk::Code::States::Mainscreen {

class MainScreenRankViewModel : public ViewModels::TarskViewModel {
public:
    using Command = std::shared_ptr<ZEV::Base::ICommand<>>;

    MainScreenRankViewModel(std::shared_ptr<IContext> context, Command clickedCommand)
        : TarskViewModel(std::move(context)), clicked(std::move(clickedCommand)) {}

    const Command& Clicked() const { return clicked; }

private:
    // Set only by the constructor, so the view can bind it once.
    Command clicked;
};

class MainscreenRankView : public ViewModels::TarskViewElement<MainScreenRankViewModel> {
public:
    MainscreenRankView() = default;

    ENGINE_DECLARE_FIELDS(MainscreenRankView)

    // Serialised.
    Engine::Ref<Views::TarskButton> button;

protected:
    void CreateBindings() override {
        TarskViewElement::CreateBindings();
        // The view model must be set by now, since it is dereferenced without a check.
        Bind().TarskButtonClick(button, viewModel->Clicked());
    }
};

class MainscreenRankViewWrapper : public Views::ViewWrapper<MainscreenRankView> {
public:
    MainscreenRankViewWrapper() = default;
    ENGINE_DECLARE_FIELDS(MainscreenRankViewWrapper)
};

} // namespace Tarsk::Code::States::Mainscreen
