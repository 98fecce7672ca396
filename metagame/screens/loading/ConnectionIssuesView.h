#pragma once
// The connection-issues window: the title and description texts (left as the asset has them while
// the view model has none), the OK button and the state switch.
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskWindow.h"
#include "metagame/screens/loading/ConnectionIssuesViewModel.h"

namespace Tarsk::Views {

class ConnectionIssuesView : public TarskWindow<ViewModels::ConnectionIssuesViewModel> {
public:
    ConnectionIssuesView() = default;

    // Serialised.
    Engine::Ref<Engine::TextLabel> title;
    Engine::Ref<Engine::TextLabel> description;
    Engine::Ref<TarskButton> okButton;
    Engine::Ref<StateSwitch::TarskStateSwitch> stateSwitch;

    // The model the window shows (none before its set-up).
    const std::shared_ptr<ViewModels::ConnectionIssuesViewModel>& Model() const { return this->viewModel; }

    ENGINE_DECLARE_FIELDS(ConnectionIssuesView)

protected:
    void CreateBindings() override {
        TarskWindow<ViewModels::ConnectionIssuesViewModel>::CreateBindings();
        const auto& vm = this->viewModel;
        // An absent text is not bound: a binding without a source would write an empty text over the
        // asset's.
        if (title && vm->Title()) Bind().Text(title, vm->Title());
        if (description && vm->Description()) Bind().Text(description, vm->Description());
        if (okButton) Bind().TarskButtonClick(okButton, vm->OkCommand());
        if (stateSwitch) Bind().StateSwitch(stateSwitch, vm->State());
    }
};

} // namespace Tarsk::Views
