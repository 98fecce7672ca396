#pragma once
// The view of the selected event's banner in the events hub: its picture and mask, the player's score
// and its state, the tier strip and the first tier's progress bar.
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskViewElement.h"
#include "metagame/screens/events/EventProgressViewModel.h"
#include "metagame/screens/events/EventTiersView.h"

namespace Tarsk::Views {

class EventProgressView : public ViewModels::TarskViewElement<ViewModels::EventProgressViewModel> {
public:
    EventProgressView() = default;

    ENGINE_DECLARE_FIELDS(EventProgressView)

    // Serialised.
    Engine::Ref<Engine::Image> bannerImage;
    Engine::Ref<Engine::Image> bannerMaskImage;
    Engine::Ref<Engine::TextLabel> playerScoreAmount;
    Engine::Ref<Code::Metagame::States::Events::EventTiersView> eventTiersView;
    Engine::Ref<ZEV::MVVM::ProgressBar> anchorProgressBar;
    Engine::Ref<StateSwitch::TarskStateSwitch> playerScoreState;

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
