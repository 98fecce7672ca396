#pragma once
// The weapon window: the location strip, the stats block and the trait rows made from one template.
#include <memory>
#include <vector>

#include "game/ui/TarskWindow.h"
#include "metagame/screens/weapons/WeaponWindowViewModel.h"

namespace Tarsk::Views {

// Declared only, as in the view model's header.
class WeaponLocationSelectViewWrapper;
class WeaponStatsViewWrapper;
class WeaponTraitView;

class WeaponWindowView : public TarskWindow<ViewModels::WeaponWindowViewModel> {
public:
    ENGINE_DECLARE_FIELDS(WeaponWindowView)

    // Serialised, each optional (a bare window shows nothing).
    Engine::Ref<WeaponLocationSelectViewWrapper> locations;
    Engine::Ref<WeaponStatsViewWrapper> stats;
    Engine::Ref<WeaponTraitView> traitTemplate;
    // The trait rows made from the template.
    std::shared_ptr<std::vector<Engine::Ref<WeaponTraitView>>> traits =
        std::make_shared<std::vector<Engine::Ref<WeaponTraitView>>>();

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
