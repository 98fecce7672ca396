#pragma once
#include <vector>

#include "game/ui/BuffElementView.h"
#include "game/ui/MainscreenBuffViewModel.h"
#include "game/ui/TarskViewElement.h"
#include "game/ui/ViewWrapper.h"

namespace Tarsk::Views {

// The buff bar: the placed elements show the buffs in order; surplus elements are deactivated and
// surplus buffs not shown.
class MainscreenBuffView : public ViewModels::TarskViewElement<ViewModels::MainscreenBuffViewModel> {
public:
    MainscreenBuffView() = default;

    ENGINE_DECLARE_FIELDS(MainscreenBuffView)

    // Serialised.
    std::vector<Engine::Ref<BuffElementView>> powerups;

protected:
    void CreateBindings() override;
};

class MainscreenBuffViewWrapper : public ViewWrapper<MainscreenBuffView> {
public:
    MainscreenBuffViewWrapper() = default;
    ENGINE_DECLARE_FIELDS(MainscreenBuffViewWrapper)
};

} // namespace Tarsk::Views
