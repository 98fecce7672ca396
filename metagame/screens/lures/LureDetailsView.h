/*
 * Declares the scene references that the bindings write to. The panel nests three views of one
 * stat class, so a change to that class affects threat, spawn and health alike.
 */
#pragma once
// The views of the lure details panel and of one of its stats.
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskViewElement.h"
#include "game/ui/Tooltip.h"
#include "metagame/screens/lures/LureDetailsSingleStatViewModel.h"
#include "metagame/screens/lures/LureDetailsViewModel.h"
#include "metagame/screens/profile/BestKillView.h"

namespace Tarsk::Views {

// Knows nothing of the stat it displays: the view model's type decides the name, the unit and the
// number format.
class LureDetailsSingleStatView : public ViewModels::TarskViewElement<ViewModels::LureDetailsSingleStatViewModel> {
public:
    LureDetailsSingleStatView() = default;

    // The matching field list is in the .cpp file; a new stored field has to be added there too.
    ENGINE_DECLARE_FIELDS(LureDetailsSingleStatView)

    // Serialised.
    Engine::Ref<Engine::TextLabel> nameText;
    Engine::Ref<Engine::TextLabel> amountText;
    Engine::Ref<Engine::TextLabel> nextAmountText;
    Engine::Ref<Engine::TextLabel> unitText;
    // Receives "ReadyTo" while the lure can be upgraded and "Normal" otherwise.
    Engine::Ref<StateSwitch::TarskStateSwitch> upgradeStateSwitch;

protected:
    void CreateBindings() override;
};

class LureDetailsView : public ViewModels::TarskViewElement<ViewModels::LureDetailsViewModel> {
public:
    LureDetailsView() = default;

    ENGINE_DECLARE_FIELDS(LureDetailsView)

    // Serialised.
    Engine::Ref<Engine::Image> typeIcon;
    Engine::Ref<Engine::TextLabel> bestScore;
    Engine::Ref<LureDetailsSingleStatView> threat;
    Engine::Ref<LureDetailsSingleStatView> spawn;
    Engine::Ref<LureDetailsSingleStatView> hp;
    Engine::Ref<Engine::TextLabel> nameText;
    Engine::Ref<Engine::TextLabel> descriptionText;
    Engine::Ref<Engine::TextLabel> levelText;
    // May be left empty, in which case no tooltip is bound.
    Engine::Ref<Tooltip> ToolTip;
    Engine::Ref<BestKillViewWrapper> bestKillViewWrapper;

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
