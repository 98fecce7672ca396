/*
 * Holds the widget references of a location card and the two types that put such cards in a list.
 * CreateBindings ties the widgets to a LocationCardViewModel, while the list view and its wrapper
 * add no behaviour to SelectView and ViewWrapper.
 */
#pragma once
// The view of a location card, and the location selection list's view and holder.
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskViewElement.h"
#include "game/ui/ViewWrapper.h"
#include "metagame/screens/lures/LocationCardViewModel.h"
#include "metagame/screens/lures/LocationSelectViewModel.h"
#include "metagame/screens/lures/SelectView.h"

namespace Tarsk::Views {

class LocationCardView : public ViewModels::TarskViewElement<ViewModels::LocationCardViewModel> {
public:
    LocationCardView() = default;

    ENGINE_DECLARE_FIELDS(LocationCardView)

    // Serialised.
    Engine::Ref<TarskButton> button;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::TextLabel> nameText;
    Engine::Ref<Engine::TextLabel> amount;
    Engine::Ref<Engine::TextLabel> level;
    Engine::Ref<Engine::TextLabel> notificationAmount;
    // Filled by the share of unlocked lures: 3 of 4 gives 0.75.
    Engine::Ref<Engine::Image> progressBar;
    Engine::Ref<StateSwitch::TarskStateSwitch> selectedStateSwitch;
    // Driven by "lock" and "unlock", where the other switches here get "on" or "off".
    Engine::Ref<StateSwitch::TarskStateSwitch> lockedStateSwitch;
    Engine::Ref<StateSwitch::TarskStateSwitch> notificationStateSwitch;
    // "on" once the unlocked count reaches the total, which includes a location with 0 of 0 lures.
    Engine::Ref<StateSwitch::TarskStateSwitch> maxProgress;

protected:
    void CreateBindings() override;
};

// The alias SelectViewBase gives the field table a base name without commas; the preprocessor
// would split the template's own argument list into separate macro arguments.
class LocationSelectView
    : public SelectView<ViewModels::LocationSelectViewModel, ViewModels::LocationCardViewModel,
                        std::shared_ptr<Model::LocationModel>> {
public:
    using SelectViewBase = SelectView<ViewModels::LocationSelectViewModel, ViewModels::LocationCardViewModel,
                                      std::shared_ptr<Model::LocationModel>>;

    LocationSelectView() = default;
    ENGINE_DECLARE_FIELDS(LocationSelectView)
};

class LocationSelectViewWrapper : public ViewWrapper<LocationSelectView> {
public:
    LocationSelectViewWrapper() = default;
    ENGINE_DECLARE_FIELDS(LocationSelectViewWrapper)
};

} // namespace Tarsk::Views
