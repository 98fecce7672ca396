#pragma once
// A row of the wave picker: the wave's index, its "on"/"off" switch, and a button that picks it.
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskViewElement.h"
#include "localgame/screens/PreysGroupIndexElementViewModel.h"

namespace Tarsk::Views {

class PreysGroupIndexElementView : public ViewModels::TarskViewElement<ViewModels::PreysGroupIndexElementViewModel> {
public:
    PreysGroupIndexElementView() = default;

    // Serialised.
    Engine::Ref<Engine::TextLabel> valueText;
    Engine::Ref<StateSwitch::TarskStateSwitch> isChosenStateSwitch;
    Engine::Ref<TarskButton> button;

    // An inactive row under the parent, as the picker's template authors it.
    static Engine::Ref<PreysGroupIndexElementView> CreateTemplate(const Engine::Ref<Engine::Transform>& parent);

    ENGINE_DECLARE_FIELDS(PreysGroupIndexElementView)

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
