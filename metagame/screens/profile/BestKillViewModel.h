#pragma once
// The best-kill button of the lure details: a button bound to a command its owner supplies.
#include <memory>

#include "core/base/ICommand.h"
#include "game/ui/TarskViewModel.h"

namespace Tarsk::Views {

class BestKillViewModel : public ViewModels::TarskViewModel {
public:
    using Command = std::shared_ptr<ZEV::Base::ICommand<>>;

    BestKillViewModel(std::shared_ptr<IContext> context, Command clickedCommand)
        : TarskViewModel(std::move(context)), clicked(std::move(clickedCommand)) {}

    const Command& Clicked() const { return clicked; }

private:
    Command clicked;
};

} // namespace Tarsk::Views
