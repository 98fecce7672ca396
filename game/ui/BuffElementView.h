#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/BuffElementViewModel.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskViewElement.h"
#include "game/ui/Tooltip.h"

namespace Tarsk::Views {

// One buff of the bar; every reference is expected to be set.
class BuffElementView : public ViewModels::TarskViewElement<ViewModels::BuffElementViewModel> {
public:
    BuffElementView() = default;

    ENGINE_DECLARE_FIELDS(BuffElementView)

    // Serialised.
    Engine::Ref<Engine::TextLabel> amountText;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<StateSwitch::TarskStateSwitch> state;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Tooltip> tooltip;

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
