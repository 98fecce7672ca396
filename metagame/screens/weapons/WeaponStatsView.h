/*
 * Declares the view that shows one weapon's texts in labels, and the holder type through which the
 * window template places it.
 */
#pragma once
// The stats block of the weapon window and its holder.
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskView.h"
#include "game/ui/ViewWrapper.h"
#include "metagame/screens/weapons/WeaponStatsViewModel.h"

namespace Tarsk::Views {

class WeaponStatsView : public TarskView<ViewModels::WeaponStatsViewModel> {
public:
    WeaponStatsView() = default;
    ENGINE_DECLARE_FIELDS(WeaponStatsView)

    // Serialised, each optional.
    Engine::Ref<Engine::TextLabel> nameText;
    Engine::Ref<Engine::TextLabel> description;
    Engine::Ref<Engine::TextLabel> damageText;
    Engine::Ref<Engine::TextLabel> recoil;
    Engine::Ref<Engine::TextLabel> rateOfFire;

protected:
    // Labels must be assigned before this runs: it binds those present at that moment, and one
    // assigned later is not picked up.
    void CreateBindings() override;
};

class WeaponStatsViewWrapper : public ViewWrapper<WeaponStatsView> {
public:
    WeaponStatsViewWrapper() = default;
    ENGINE_DECLARE_FIELDS(WeaponStatsViewWrapper)
};

} // namespace Tarsk::Views
