#pragma once
// The two overlays the connection system opens: the error popup (error view on a new error view
// model, whose button reloads the game context) and the connection-issues window, which closes once
// the connection is back.
#include "engine/tasks/Task.h"
#include "game/context/ISystem.h"

namespace Tarsk::Systems {

class IConnectionOverlays : public virtual ISystem {
public:
    virtual void OpenErrorOverlay() = 0;
    // Completes when the window has closed.
    virtual Engine::Task<> OpenConnectionIssues() = 0;
};

} // namespace Tarsk::Systems
