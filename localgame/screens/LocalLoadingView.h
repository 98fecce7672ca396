#pragma once
// The local loading window; it binds nothing of its own. Its template lives at "LoadingView" while the
// local scene runs.
#include "game/ui/TarskWindow.h"
#include "localgame/screens/LocalLoadingViewModel.h"

namespace Tarsk::Views {

class LocalLoadingView : public TarskWindow<ViewModels::LocalLoadingViewModel> {
public:
    ENGINE_DECLARE_FIELDS(LocalLoadingView)
};

} // namespace Tarsk::Views
