/*
 * Ties the widgets of the weapon panel to the observables of its view model. The binding pass
 * hands each widget its source once; texts, the fill and the switch states come ready made from
 * the view model, and the button sends its click back through the view model's command. No value
 * is computed or converted here.
 */
#pragma once
// The weapon panel of the main screen and its holder in the main screen window.
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskView.h"
#include "game/ui/ViewWrapper.h"
#include "metagame/screens/main/MainscreenWeaponViewModel.h"

namespace Tarsk::Views {

class MainscreenWeaponView : public TarskView<ViewModels::MainscreenWeaponViewModel> {
public:
    MainscreenWeaponView() = default;

    ENGINE_DECLARE_FIELDS(MainscreenWeaponView)

    // Serialised.
    Engine::Ref<TarskButton> button;
    Engine::Ref<Engine::Image> weaponIcon;
    Engine::Ref<Engine::Image> progressFill;
    Engine::Ref<Engine::TextLabel> nameText;
    Engine::Ref<Engine::TextLabel> locationText;
    Engine::Ref<Engine::TextLabel> traitsUnlockedText;
    Engine::Ref<Engine::TextLabel> notificationText;
    Engine::Ref<StateSwitch::TarskStateSwitch> notificationStateSwitch;
    Engine::Ref<StateSwitch::TarskStateSwitch> upgradeStateSwitch;

protected:
    // The view model is dereferenced without a check, so it must be set before this runs. The base
    // class's bindings are made first.
    void CreateBindings() override {
        TarskView::CreateBindings();
        const auto& vm = this->viewModel;
        Bind().TarskButtonClick(button, vm->ClickedCommand());
        Bind().AddressableImage(weaponIcon, vm->WeaponIcon());
        // The bar takes a fraction, while the traits label takes the bare count: 3 unlocked of 12
        // gives a fill of 0.25 and the text 3.
        Bind().ImageFill(progressFill, vm->TraitsUnlockedProgress());
        Bind().Text(nameText, vm->WeaponName());
        Bind().Text(locationText, vm->LocationName());
        Bind().Text(traitsUnlockedText, vm->TraitsUnlocked());
        Bind().Text(notificationText, vm->NotificationAmount());
        // Both switches are driven by state name, On or Off, so their serialised states have to
        // carry exactly those names.
        Bind().StateSwitch(notificationStateSwitch, vm->NotificationStateSwitch());
        Bind().StateSwitch(upgradeStateSwitch, vm->UpgradeStateSwitch());
    }
};

class MainscreenWeaponViewWrapper : public ViewWrapper<MainscreenWeaponView> {
public:
    MainscreenWeaponViewWrapper() = default;
    ENGINE_DECLARE_FIELDS(MainscreenWeaponViewWrapper)
};

} // namespace Tarsk::Views
