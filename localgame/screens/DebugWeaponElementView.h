#pragma once
// A row of the weapon picker: the weapon's id, its "on"/"off" switch, and a button that picks it.
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskViewElement.h"
#include "localgame/screens/DebugWeaponElementViewModel.h"

namespace Tarsk::Views {

class DebugWeaponElementView : public ViewModels::TarskViewElement<ViewModels::DebugWeaponElementViewModel> {
public:
    DebugWeaponElementView() = default;

    // Serialised.
    Engine::Ref<Engine::TextLabel> idText;
    Engine::Ref<StateSwitch::TarskStateSwitch> isChosenStateSwitch;
    Engine::Ref<TarskButton> button;

    // An inactive row under the parent, as the picker's template authors it.
    static Engine::Ref<DebugWeaponElementView> CreateTemplate(const Engine::Ref<Engine::Transform>& parent);

    ENGINE_DECLARE_FIELDS(DebugWeaponElementView)

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
