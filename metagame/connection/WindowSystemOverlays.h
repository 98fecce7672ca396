#pragma once
// The connection system's overlays through the window system: the error view on a new error view
// model, and the connection-issues view, awaited until its window closes.
#include <memory>

#include "game/context/IContext.h"
#include "metagame/connection/IConnectionOverlays.h"

namespace Tarsk::Systems {

class WindowSystemOverlays : public IConnectionOverlays {
public:
    explicit WindowSystemOverlays(std::weak_ptr<IContext> context) : context(std::move(context)) {}

    // Without a window system in the context nothing opens.
    void OpenErrorOverlay() override;
    Engine::Task<> OpenConnectionIssues() override;

private:
    std::weak_ptr<IContext> context;
};

} // namespace Tarsk::Systems
