#pragma once
// Turns a tooltip id (a key of the content's tooltip records) into texts and an icon, and opens or
// closes the tooltip window.
#include <string>

#include "game/context/ISystem.h"

namespace Tarsk::Systems {

class ITooltipSystem : public virtual ISystem {
public:
    // Opens the tooltip window as an overlay on the default layer; the opening is not awaited.
    virtual void ShowTooltip(const std::string& tooltipId) = 0;
    // Goes back one window on the default layer; not awaited.
    virtual void HideTooltip() = 0;
    virtual std::string GetTitle(const std::string& tooltipId) const = 0;
    virtual std::string GetDescription(const std::string& tooltipId) const = 0;
    // The icon asset name, or the empty string.
    virtual std::string GetIconId(const std::string& tooltipId) const = 0;
};

} // namespace Tarsk::Systems
