#pragma once
// The main screen's hunt button: its label is the "hunt_target" text with "{:target}" replaced by the
// equipped lure's prey name, looked up again at each change of the equipped lure (the empty text
// without a lure or when the content lacks the prey).
#include <memory>
#include <string>

#include "core/base/ICommand.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"

namespace Tarsk::ViewModels {

class MainscreenHuntViewModel : public TarskViewModel {
public:
    using Command = std::shared_ptr<ZEV::Base::ICommand<>>;

    // NullReferenceException without a lockit system, a content system or a player.
    MainscreenHuntViewModel(std::shared_ptr<IContext> context, Command clickedCommand);

    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& HuntText() const { return huntText; }
    virtual const Command& Clicked() const { return clicked; }

private:
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> huntText;
    Command clicked;
};

} // namespace Tarsk::ViewModels
