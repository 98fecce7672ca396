/*
 * Keeps what the reroll window was opened for. The weapon is held as a shared pointer, so Weapon()
 * gives the caller's own object and not a copy; an empty prey id is kept as empty.
 */
#include "metagame/screens/WeaponTraitRerollViewModel.h"

namespace Tarsk::ViewModels {

WeaponTraitRerollViewModel::WeaponTraitRerollViewModel(std::shared_ptr<IContext> context,
                                                       std::shared_ptr<Model::IWeaponModel> weapon,
                                                       std::string traitId, std::optional<std::string> preyId,
                                                       bool isUnlock)
    : TarskWindowViewModel<>(std::move(context)), weapon(std::move(weapon)), traitId(std::move(traitId)),
      preyId(std::move(preyId)), isUnlock(isUnlock) {}

} // namespace Tarsk::ViewModels
