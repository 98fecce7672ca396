/*
 * Declares one card of the weapon window's location strip, the strip that shows such cards, and
 * the holder that carries the strip inside the window. The card adds its own widgets and bindings
 * over a card view model. The strip and the holder take their behaviour from their template bases
 * and add no widgets of their own.
 */
#pragma once
// The view of a weapon location card, and the weapon window's location strip with its holder.
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskViewElement.h"
#include "game/ui/ViewWrapper.h"
#include "metagame/screens/lures/SelectView.h"
#include "metagame/screens/weapons/WeaponLocationCardViewModel.h"
#include "metagame/screens/weapons/WeaponLocationSelectViewModel.h"

namespace Tarsk::Views {

class WeaponLocationCardView : public ViewModels::TarskViewElement<ViewModels::WeaponLocationCardViewModel> {
public:
    WeaponLocationCardView() = default;

    ENGINE_DECLARE_FIELDS(WeaponLocationCardView)

    // Serialised.
    Engine::Ref<TarskButton> button;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::TextLabel> nameText;
    Engine::Ref<Engine::TextLabel> amount;
    Engine::Ref<Engine::TextLabel> level;
    Engine::Ref<Engine::Image> tokenIcon;
    Engine::Ref<Engine::TextLabel> weaponTokens;
    Engine::Ref<Engine::Image> progressBar;
    Engine::Ref<StateSwitch::TarskStateSwitch> selectedStateSwitch;
    // In the built template its states are "lock" and "unlock", unlike the "on" and "off" of the
    // switches on either side.
    Engine::Ref<StateSwitch::TarskStateSwitch> lockedStateSwitch;
    Engine::Ref<StateSwitch::TarskStateSwitch> notificationStateSwitch;

protected:
    void CreateBindings() override;
};

// The card view model and item type given here must agree with those WeaponLocationSelectViewModel
// passes to its own base, or strip and view model no longer fit together.
class WeaponLocationSelectView
    : public SelectView<ViewModels::WeaponLocationSelectViewModel, ViewModels::WeaponLocationCardViewModel,
                        std::shared_ptr<Model::LocationModel>> {
public:
    using SelectViewBase = SelectView<ViewModels::WeaponLocationSelectViewModel, ViewModels::WeaponLocationCardViewModel,
                                      std::shared_ptr<Model::LocationModel>>;

    WeaponLocationSelectView() = default;
    ENGINE_DECLARE_FIELDS(WeaponLocationSelectView)
};

class WeaponLocationSelectViewWrapper : public ViewWrapper<WeaponLocationSelectView> {
public:
    WeaponLocationSelectViewWrapper() = default;
    ENGINE_DECLARE_FIELDS(WeaponLocationSelectViewWrapper)
};

} // namespace Tarsk::Views
