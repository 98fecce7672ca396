#pragma once
#include "game/context/ISystem.h"
#include "game/player/WeaponTraitLevel.h"

namespace Tarsk::Systems {

// Turns interface happenings into sound events, so screens hold no sound assets.
class IAudioFacade : public virtual ISystem {
public:
    // An id not in the table plays nothing and reports nothing.
    virtual void PlayUiEvent(int sfxId) = 0;
    virtual void WindowInvoked() = 0;
    virtual void UiElementSelected() = 0;
    virtual void UiElementEquipped() = 0;
    virtual void UiElementUnequip() = 0;
    virtual void UiElementUpgraded() = 0;
    virtual void UiElementClose() = 0;
    virtual void TraitRoll() = 0;
    virtual void TraitRolled(Model::WeaponTraitLevel traitLevel) = 0;
    virtual void BadgeAchieved() = 0;
};

} // namespace Tarsk::Systems
