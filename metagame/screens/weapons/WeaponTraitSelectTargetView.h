#pragma once
// The trait target window: the prey thumbnails, each with its price, one of which the player picks.
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskViewElement.h"
#include "game/ui/TarskWindow.h"
#include "metagame/screens/weapons/WeaponTraitSelectTargetViewModel.h"

namespace Tarsk {
class ComplexPriceView;
}

namespace Tarsk::Views {

class WeaponTraitSelectTargetIconView : public ViewModels::TarskViewElement<ViewModels::WeaponTraitSelectTargetIconViewModel> {
public:
    WeaponTraitSelectTargetIconView() = default;
    ENGINE_DECLARE_FIELDS(WeaponTraitSelectTargetIconView)

    // Serialised, each optional.
    Engine::Ref<TarskButton> button;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<StateSwitch::TarskStateSwitch> selectedStateSwitch;
    Engine::Ref<StateSwitch::TarskStateSwitch> rarityStateSwitch;
    Engine::Ref<ComplexPriceView> price;

protected:
    void CreateBindings() override;
};

class WeaponTraitSelectTargetView : public TarskWindow<ViewModels::WeaponTraitSelectTargetViewModel> {
public:
    ENGINE_DECLARE_FIELDS(WeaponTraitSelectTargetView)

    // Serialised: the thumbnail template (optional).
    Engine::Ref<WeaponTraitSelectTargetIconView> thumbnailTemplate;
    // The thumbnails made from it.
    std::shared_ptr<std::vector<Engine::Ref<WeaponTraitSelectTargetIconView>>> preyThumbnailViews =
        std::make_shared<std::vector<Engine::Ref<WeaponTraitSelectTargetIconView>>>();

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
