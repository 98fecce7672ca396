#pragma once
// The prey-token panel of an expanded trait row and its token icons.
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskViewElement.h"
#include "metagame/screens/weapons/WeaponTraitPreyTokenViewModel.h"

namespace Tarsk::Views {

class WeaponTraitPreyTokenIconView : public ViewModels::TarskViewElement<ViewModels::WeaponTraitPreyTokenIconViewModel> {
public:
    WeaponTraitPreyTokenIconView() = default;
    ENGINE_DECLARE_FIELDS(WeaponTraitPreyTokenIconView)

    // Serialised, each optional.
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::TextLabel> value;
    Engine::Ref<StateSwitch::TarskStateSwitch> availableStateSwitch;

protected:
    void CreateBindings() override;
};

class WeaponTraitPreyTokenView : public ViewModels::TarskViewElement<ViewModels::WeaponTraitPreyTokenViewModel> {
public:
    WeaponTraitPreyTokenView() = default;
    ENGINE_DECLARE_FIELDS(WeaponTraitPreyTokenView)

    // Serialised: the token template (optional).
    Engine::Ref<WeaponTraitPreyTokenIconView> tokenTemplate;
    // The token views made from it.
    std::shared_ptr<std::vector<Engine::Ref<WeaponTraitPreyTokenIconView>>> preyViews =
        std::make_shared<std::vector<Engine::Ref<WeaponTraitPreyTokenIconView>>>();

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
