#include "metagame/screens/main/MainscreenWeaponView.h"

// The stored fields of MainscreenWeaponView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::MainscreenWeaponView, Engine::UIBehaviour, button, weaponIcon,
                             progressFill, nameText, locationText, traitsUnlockedText, notificationText,
                             notificationStateSwitch, upgradeStateSwitch)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::MainscreenWeaponViewWrapper, ViewWrapper<MainscreenWeaponView>)
