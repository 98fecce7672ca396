/*
 * Declares the widget references that CreateBindings connects to the view model; the fields are
 * also listed in the macro at the end of the source file, so the two lists must change together.
 */
#pragma once
// The view of one event's thumbnail in the events hub's list; a tap on its button selects the event.
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskViewElement.h"
#include "metagame/screens/events/EventThumbnailViewModel.h"

namespace Tarsk::Views {

class EventThumbnailView : public ViewModels::TarskViewElement<ViewModels::EventThumbnailViewModel> {
public:
    EventThumbnailView() = default;

    ENGINE_DECLARE_FIELDS(EventThumbnailView)

    // Serialised.
    Engine::Ref<TarskButton> button;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::TextLabel> nameText;
    Engine::Ref<Engine::TextLabel> timeRemainingText;
    Engine::Ref<Engine::TextLabel> amountText;
    Engine::Ref<Engine::TextLabel> timeAvailabileText;
    Engine::Ref<Engine::TextLabel> notificationText;
    Engine::Ref<ZEV::MVVM::ProgressBar> progressBar;
    // Receives "true" or "false".
    Engine::Ref<StateSwitch::TarskStateSwitch> selectedStateSwitch;
    // Receives "Ended", "Open" or "Locked", so it covers three states despite its name.
    Engine::Ref<StateSwitch::TarskStateSwitch> lockedStateSwitch;
    // Receives "Claimed" or "Unclaimed", which refers to the event's last tier.
    Engine::Ref<StateSwitch::TarskStateSwitch> claimedStateSwitch;
    // Receives "on" while something can be claimed, else "off".
    Engine::Ref<StateSwitch::TarskStateSwitch> notificationStateSwitch;

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
