#pragma once
#include <memory>
#include <string>

#include "game/content/IContentSystem.h"
#include "game/context/ILockitSystem.h"
#include "game/context/System.h"
#include "game/ui/ITooltipSystem.h"
#include "game/ui/IWindowSystem.h"

namespace Tarsk::Systems {

// A record without titleId (or descriptionId), and an id without record, take the default keys
// "default_tooltip_title" and "default_tooltip_description"; a present empty key is looked up as it is.
// Window failures go to the unobserved failures.
class TooltipSystem : public System, public virtual ITooltipSystem {
public:
    TooltipSystem() = default;
    TooltipSystem(std::shared_ptr<IWindowSystem> windowSystem, std::shared_ptr<IContentSystem> contentSystem,
                  std::shared_ptr<ILockitSystem> lockitSystem);

    void ShowTooltip(const std::string& tooltipId) override;
    void HideTooltip() override;
    std::string GetTitle(const std::string& tooltipId) const override;
    std::string GetDescription(const std::string& tooltipId) const override;
    std::string GetIconId(const std::string& tooltipId) const override;

private:
    std::string Text(const std::optional<std::string>& key) const;

    std::shared_ptr<IWindowSystem> windowSystem;
    std::shared_ptr<IContentSystem> contentSystem;
    std::shared_ptr<ILockitSystem> lockitSystem;
};

} // namespace Tarsk::Systems
