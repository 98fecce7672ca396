#pragma once
// One row of the weapon window's trait list. Its value text takes the first value at once and every
// later one after `valueUpdateDelay` seconds of game time, so a rolled value shows when the reroll
// window's spin ends; a later value replaces one still waiting, and none is written once the row
// is gone.
#include <memory>
#include <string>

#include "engine/tasks/Cancellation.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskView.h"
#include "game/ui/Tooltip.h"
#include "metagame/screens/weapons/WeaponTraitViewModel.h"

namespace Tarsk {
class ComplexPriceView;
}

namespace Tarsk::Views {

class WeaponTraitPreyTokenView;

class WeaponTraitView : public TarskView<ViewModels::WeaponTraitViewModel> {
public:
    WeaponTraitView() = default;
    ENGINE_DECLARE_FIELDS(WeaponTraitView)

    // Serialised, each optional.
    Engine::Ref<StateSwitch::TarskStateSwitch> state;
    Engine::Ref<StateSwitch::TarskStateSwitch> lockState;
    Engine::Ref<TarskButton> button;
    // Named apart from the object's own name().
    Engine::Ref<Engine::TextLabel> nameText;
    Engine::Ref<ComplexPriceView> unlockPrice;
    Engine::Ref<Engine::TextLabel> value;
    Engine::Ref<TarskButton> unlockButton;
    Engine::Ref<TarskButton> rerollButton;
    Engine::Ref<StateSwitch::TarskStateSwitch> canReroll;
    Engine::Ref<StateSwitch::TarskStateSwitch> canUnlock;
    Engine::Ref<StateSwitch::TarskStateSwitch> selected;
    Engine::Ref<StateSwitch::TarskStateSwitch> level;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<WeaponTraitPreyTokenView> weaponTraitPreys;
    float valueUpdateDelay = 1;
    Engine::Ref<Tooltip> tooltip;
    Engine::Ref<Tooltip> unlockTooltip;

    // Values the value text has received.
    int count = 0;

protected:
    void CreateBindings() override;

private:
    void WriteValue(const std::string& text);

    std::shared_ptr<Engine::CancellationTokenSource> pendingWrite;
};

} // namespace Tarsk::Views
