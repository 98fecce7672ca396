#pragma once
#include "game/ui/TarskWindow.h"
#include "metagame/screens/ConnectionIssuesViewModel.h"

namespace Tarsk::Views {

// The window of the connection-issues overlay.
class ConnectionIssuesView : public TarskWindow<ViewModels::ConnectionIssuesViewModel> {
public:
    ConnectionIssuesView() = default;

    ENGINE_DECLARE_FIELDS(ConnectionIssuesView)
};

} // namespace Tarsk::Views
