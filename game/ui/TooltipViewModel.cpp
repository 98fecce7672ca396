/*
 * Reads a tooltip's texts once, while the model is built, and prepares the command that hides the
 * window. Later changes in the content or language do not reach an open tooltip's model.
 */
#include "game/ui/TooltipViewModel.h"

#include "core/base/DelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::ViewModels {

TooltipViewModel::TooltipViewModel(std::shared_ptr<IContext> context, const std::string& tooltipId)
    : TarskWindowViewModel(context) {
    tooltipSystem = context->Get<Systems::ITooltipSystem>();
    if (!tooltipSystem) throw Engine::NullReferenceException("TooltipViewModel: there is no tooltip system");
    title = tooltipSystem->GetTitle(tooltipId);
    description = tooltipSystem->GetDescription(tooltipId);
    // The command holds the system weakly, so it does not keep it alive by itself; once the system
    // is gone, firing does nothing.
    std::weak_ptr<Systems::ITooltipSystem> system = tooltipSystem;
    hideCommand = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        Context(), [system](const std::shared_ptr<const void>&) {
            if (auto found = system.lock()) found->HideTooltip();
        });
}

TooltipAndIconViewModel::TooltipAndIconViewModel(std::shared_ptr<IContext> context, const std::string& tooltipId)
    : TooltipViewModel(context, tooltipId) {
    // The base constructor has already thrown if tooltipSystem was null.
    icon = std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(tooltipSystem->GetIconId(tooltipId));
}

} // namespace Tarsk::ViewModels
