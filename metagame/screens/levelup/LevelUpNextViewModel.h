#pragma once
// The level-up window's preview of what is coming: the unlock level and name of the first
// foreshadowed location, then small icons of up to three prey (highest rarity first, equal rarities
// in content order) and up to two weapons of each foreshadowed location, all prey first. Set once.
// A location the content lacks gives no icons and the empty key's title.
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/repeated_ptr_field.h>

#include "game/ui/TarskViewModel.h"
#include "messages/messages.pb.h"
#include "metagame/screens/levelup/LevelUpUnlockableViewModel.h"
#include "metagame/systems/LevelUpPreyModel.h"
#include "metagame/systems/LevelUpWeaponModel.h"

namespace Tarsk::Systems {
class IContentSystem;
}

namespace Tarsk::ViewModels {

class LevelUpNextViewModel : public TarskViewModel {
public:
    using LocationIds = google::protobuf::RepeatedPtrField<std::string>;
    using Unlockables = std::vector<std::shared_ptr<LevelUpUnlockableViewModel>>;
    using PreyModels = std::vector<std::shared_ptr<Model::LevelUpPreyModel>>;
    using WeaponModels = std::vector<std::shared_ptr<Model::LevelUpWeaponModel>>;

    static constexpr std::size_t PreysPerLocation = 3;
    static constexpr std::size_t WeaponsPerLocation = 2;

    // Without a content system the preview is empty (level "0"); without a lockit system the name is "".
    LevelUpNextViewModel(std::shared_ptr<IContext> context, const ::LevelUpInfo& info);

    const std::string& Level() const { return level; }
    const std::string& Location() const { return location; }
    const Unlockables& UnlockableViewModels() const { return unlockableViewModels; }

    // 0 for no location, else the content's unlock level of the first (-1 when the content lacks it).
    int GetLocationUnlockLevel(const LocationIds& locationIds) const;
    // The empty key for no location, else the title key of the first ("" when the content lacks it).
    std::string GetPreyLocationTitleId(const LocationIds& locationIds) const;
    Unlockables RebuildUnlockableViewModels(const ::LevelUpInfo& info) const;
    PreyModels CreatePreyModels(const LocationIds& locationIds) const;
    WeaponModels CreateWeaponModels(const LocationIds& locationIds) const;
    Unlockables CreateViewModels(const PreyModels& models) const;
    Unlockables CreateViewModels(const WeaponModels& models) const;
    // None for no model.
    std::shared_ptr<LevelUpUnlockableViewModel> CreateViewModel(const std::shared_ptr<Model::LevelUpPreyModel>& model) const;
    std::shared_ptr<LevelUpUnlockableViewModel> CreateViewModel(const std::shared_ptr<Model::LevelUpWeaponModel>& model) const;

private:
    std::shared_ptr<Systems::IContentSystem> contentSystem;
    std::string level;
    std::string location;
    Unlockables unlockableViewModels;
};

} // namespace Tarsk::ViewModels
