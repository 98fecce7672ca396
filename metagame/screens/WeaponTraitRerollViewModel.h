#pragma once
// The window that unlocks or rerolls one trait of a weapon, for a prey when the trait is tied to one.
// Its screen fills it in.
#include <memory>
#include <optional>
#include <string>

#include "game/player/IWeaponModel.h"
#include "game/ui/TarskWindowViewModel.h"

namespace Tarsk::ViewModels {

class WeaponTraitRerollViewModel : public TarskWindowViewModel<> {
public:
    WeaponTraitRerollViewModel(std::shared_ptr<IContext> context, std::shared_ptr<Model::IWeaponModel> weapon,
                               std::string traitId, std::optional<std::string> preyId, bool isUnlock);

    const std::shared_ptr<Model::IWeaponModel>& Weapon() const { return weapon; }
    const std::string& TraitId() const { return traitId; }
    const std::optional<std::string>& PreyId() const { return preyId; }
    bool IsUnlock() const { return isUnlock; }

private:
    std::shared_ptr<Model::IWeaponModel> weapon;
    std::string traitId;
    std::optional<std::string> preyId;
    bool isUnlock;
};

} // namespace Tarsk::ViewModels
