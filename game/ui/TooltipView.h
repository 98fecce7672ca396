#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskWindow.h"
#include "game/ui/TooltipViewModel.h"

namespace Tarsk::Views {

// The plain tooltip window: title, description and the button that closes it.
class TooltipView : public TarskWindow<ViewModels::TooltipViewModel> {
public:
    TooltipView() = default;

    ENGINE_DECLARE_FIELDS(TooltipView)

    // Serialised.
    Engine::Ref<Engine::TextLabel> title;
    Engine::Ref<Engine::TextLabel> description;
    Engine::Ref<TarskButton> button;

protected:
    void CreateBindings() override;
};

// The tooltip window with an icon.
class TooltipAndIconView : public TarskWindow<ViewModels::TooltipAndIconViewModel> {
public:
    TooltipAndIconView() = default;

    ENGINE_DECLARE_FIELDS(TooltipAndIconView)

    // Serialised.
    Engine::Ref<Engine::TextLabel> title;
    Engine::Ref<Engine::TextLabel> description;
    Engine::Ref<TarskButton> button;
    Engine::Ref<Engine::Image> icon;

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
