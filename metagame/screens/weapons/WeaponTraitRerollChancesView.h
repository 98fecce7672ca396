/*
 * Holds the six labels of the tier table and ties them to the texts of its view model. The reroll
 * window sets this view up with the chances view model it gets from its own view model.
 */
#pragma once
// The tier table of the trait reroll window.
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskView.h"
#include "metagame/screens/weapons/WeaponTraitRerollChancesViewModel.h"

namespace Tarsk::Views {

class WeaponTraitRerollChancesView : public TarskView<ViewModels::WeaponTraitRerollChancesViewModel> {
public:
    WeaponTraitRerollChancesView() = default;
    ENGINE_DECLARE_FIELDS(WeaponTraitRerollChancesView)

    // Serialised, each optional.
    Engine::Ref<Engine::TextLabel> chanceForGold;
    Engine::Ref<Engine::TextLabel> chanceForSilver;
    Engine::Ref<Engine::TextLabel> chanceForBronze;
    Engine::Ref<Engine::TextLabel> valueForGold;
    Engine::Ref<Engine::TextLabel> valueForSilver;
    Engine::Ref<Engine::TextLabel> valueForBronze;

protected:
    // Skips a label that isn't assigned, so a layout may show just some tiers.
    void CreateBindings() override;
};

} // namespace Tarsk::Views
