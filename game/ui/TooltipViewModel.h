#pragma once
// The two tooltip windows' models: texts (and icon) fixed at creation from the context's tooltip
// system, and the command that closes the window.
#include <memory>
#include <string>

#include "core/base/ICommand.h"
#include "game/ui/ITooltipSystem.h"
#include "game/ui/TarskWindowViewModel.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::ViewModels {

class TooltipViewModel : public TarskWindowViewModel<> {
public:
    // NullReferenceException when the context has no tooltip system.
    TooltipViewModel(std::shared_ptr<IContext> context, const std::string& tooltipId);

    const std::string& Title() const { return title; }
    const std::string& Description() const { return description; }
    // Calls HideTooltip of the tooltip system found at creation.
    const std::shared_ptr<ZEV::Base::ICommand<>>& HideCommand() const { return hideCommand; }

protected:
    std::shared_ptr<Systems::ITooltipSystem> tooltipSystem;

private:
    std::string title;
    std::string description;
    std::shared_ptr<ZEV::Base::ICommand<>> hideCommand;
};

class TooltipAndIconViewModel : public TooltipViewModel {
public:
    TooltipAndIconViewModel(std::shared_ptr<IContext> context, const std::string& tooltipId);

    // A sprite source naming the record's icon.
    const std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>& Icon() const { return icon; }

private:
    std::shared_ptr<ZEV::LibraryConnector::ISpriteSource> icon;
};

} // namespace Tarsk::ViewModels
