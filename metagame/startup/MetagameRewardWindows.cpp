// The metagame conductor's level-up, reward, weapon, profile, settings and tooltip windows.
#include "game/rewards/ClaimRewardsWindow.h"
#include "game/rewards/PriceNotAffordableView.h"
#include "game/ui/TooltipView.h"
#include "metagame/screens/levelup/LevelUpView.h"
#include "metagame/screens/profile/PlayerProfileView.h"
#include "metagame/screens/settings/SettingsView.h"
#include "metagame/screens/weapons/WeaponTraitRerollView.h"
#include "metagame/screens/weapons/WeaponTraitSelectTargetView.h"
#include "metagame/screens/weapons/WeaponWindowView.h"
#include "metagame/startup/MetagameConductors.h"

namespace Tarsk {

// Ties each window name to the view class shown under it. The name is a key of its own and need
// not follow the class: WeaponWindowView goes by "WeaponView" and WeaponTraitSelectTargetView by
// "WeaponTraitSelectTarget", so renaming a class must leave its string alone.
void MetagameTarskConductor::RegisterRewardAndWeaponWindows() {
    Register<Views::LevelUpView>("LevelUpView");
    Register<Views::ClaimRewardsView>("ClaimRewardsView");
    Register<Views::WeaponWindowView>("WeaponView");
    Register<Views::WeaponTraitRerollView>("WeaponTraitRerollView");
    Register<Views::WeaponTraitSelectTargetView>("WeaponTraitSelectTarget");
    Register<PriceNotAffordableView>("PriceNotAffordable");
    Register<Views::PlayerProfileView>("PlayerProfileView");
    Register<Views::SettingsView>("SettingsView");
    // TooltipView goes by "BasicTooltipView", the same base name under which WindowTemplates.cpp
    // registers the template carrying this view.
    Register<Views::TooltipView>("BasicTooltipView");
}

} // namespace Tarsk
