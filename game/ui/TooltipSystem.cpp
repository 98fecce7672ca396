/*
 * Turns a tooltip id into localised texts and an icon id, and opens or closes the window that
 * shows them. ShowTooltip only picks the window type; the view model it creates asks the context's
 * tooltip system for the texts.
 */
#include "game/ui/TooltipSystem.h"

#include "engine/base/Exceptions.h"
#include "game/ui/TooltipView.h"

namespace Tarsk::Systems {

namespace {
using Record = std::shared_ptr<const Content::Model::Tooltips::TooltipContentModel>;
}

TooltipSystem::TooltipSystem(std::shared_ptr<IWindowSystem> windowSystem,
                             std::shared_ptr<IContentSystem> contentSystem,
                             std::shared_ptr<ILockitSystem> lockitSystem)
    : windowSystem(std::move(windowSystem)), contentSystem(std::move(contentSystem)),
      lockitSystem(std::move(lockitSystem)) {}

// The check is made at use because the default constructor leaves the system pointers null.
std::string TooltipSystem::Text(const std::optional<std::string>& key) const {
    if (!lockitSystem) throw Engine::NullReferenceException("TooltipSystem: there is no lockit system");
    return lockitSystem->GetLockit(key);
}

std::string TooltipSystem::GetTitle(const std::string& tooltipId) const {
    // A null content system counts as a missing record, so the default text is shown instead of an
    // error.
    Record record = contentSystem ? contentSystem->GetTooltipContentModel(tooltipId) : nullptr;
    if (record && record->titleId) return Text(record->titleId);
    return Text(std::string("default_tooltip_title"));
}

// Decided separately from the title: a record with only a titleId shows its own title above the
// default description.
std::string TooltipSystem::GetDescription(const std::string& tooltipId) const {
    Record record = contentSystem ? contentSystem->GetTooltipContentModel(tooltipId) : nullptr;
    if (record && record->descriptionId) return Text(record->descriptionId);
    return Text(std::string("default_tooltip_description"));
}

// Empty stands for no icon, whether the content system, the record or its iconId is absent;
// ShowTooltip relies on this to choose the window.
std::string TooltipSystem::GetIconId(const std::string& tooltipId) const {
    Record record = contentSystem ? contentSystem->GetTooltipContentModel(tooltipId) : nullptr;
    return record && record->iconId ? *record->iconId : std::string();
}

void TooltipSystem::ShowTooltip(const std::string& tooltipId) {
    std::shared_ptr<IContext> context = Context();
    if (!windowSystem) throw Engine::NullReferenceException("TooltipSystem: there is no window system");
    // An iconId that is present but empty also leads to the plain window.
    if (GetIconId(tooltipId).empty()) {
        auto model = std::make_shared<ViewModels::TooltipViewModel>(context, tooltipId);
        windowSystem->OverlayWindow<Views::TooltipView>(std::move(model)).Forget();
    } else {
        auto model = std::make_shared<ViewModels::TooltipAndIconViewModel>(context, tooltipId);
        windowSystem->OverlayWindow<Views::TooltipAndIconView>(std::move(model)).Forget();
    }
}

void TooltipSystem::HideTooltip() {
    if (!windowSystem) throw Engine::NullReferenceException("TooltipSystem: there is no window system");
    // Goes back on the Default layer without checking that a tooltip is the current window there.
    windowSystem->BackToPreviousWindow(ViewModels::WindowLayer::Default).Forget();
}

} // namespace Tarsk::Systems
