#pragma once
#include <string>

#include "game/context/ISystem.h"

namespace Tarsk::Systems {

// The one-time tutorial tooltips of the main screens.
class ITutorialSystem : public virtual ISystem {
public:
    virtual void ShowTutorialTip(const std::string& tutorialId) = 0;
    virtual void CheckTutorialProgress() = 0;
    virtual bool WasShown(const std::string& prefsKey) const = 0;
};

} // namespace Tarsk::Systems
