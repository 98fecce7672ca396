/*
 * Declares the main screen's lure element and a wrapper type for it. The view holds only widget
 * references; their contents come from MainscreenLureViewModel and are joined to them in
 * CreateBindings.
 */
#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/MainscreenLureViewModel.h"
#include "game/ui/SmallZombieIconView.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskViewElement.h"
#include "game/ui/ViewWrapper.h"

namespace Tarsk::Views {

// Every reference is expected to be set.
class MainscreenLureView : public ViewModels::TarskViewElement<ViewModels::MainscreenLureViewModel> {
public:
    MainscreenLureView() = default;

    ENGINE_DECLARE_FIELDS(MainscreenLureView)

    // Serialised.
    Engine::Ref<Engine::TextLabel> nameText;
    Engine::Ref<Engine::TextLabel> rarityText;
    Engine::Ref<Engine::TextLabel> levelText;
    Engine::Ref<Engine::TextLabel> notificationText;
    Engine::Ref<TarskButton> button;
    Engine::Ref<SmallZombieIconView> preyIcon;
    // Gets "On" while at least one of the player's lures can be upgraded, otherwise "Off".
    Engine::Ref<StateSwitch::TarskStateSwitch> notificationStateSwitch;
    // Concerns only the lure shown by this element, unlike the notification switch.
    Engine::Ref<StateSwitch::TarskStateSwitch> upgradeStateSwitch;
    Engine::Ref<Engine::Image> progressFill;

protected:
    void CreateBindings() override;
};

class MainscreenLureViewWrapper : public ViewWrapper<MainscreenLureView> {
public:
    MainscreenLureViewWrapper() = default;
    ENGINE_DECLARE_FIELDS(MainscreenLureViewWrapper)
};

} // namespace Tarsk::Views
