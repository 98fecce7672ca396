/*
 * Works out the whole preview in the constructor, and the getters then return the stored results.
 * The foreshadowed locations give the level and title from their first entry, and the icons from
 * all of them. Icons are made in two steps, first plain prey or weapon models picked from the
 * content, then a view model for each.
 */
#include "metagame/screens/levelup/LevelUpNextViewModel.h"

#include <algorithm>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/content/IContentSystem.h"
#include "game/context/ILockitSystem.h"

namespace Tarsk::ViewModels {

LevelUpNextViewModel::LevelUpNextViewModel(std::shared_ptr<IContext> context, const ::LevelUpInfo& info)
    : TarskViewModel(context) {
    if (!context) throw Engine::NullReferenceException("LevelUpNextViewModel: no context");
    auto lockitSystem = context->Get<Systems::ILockitSystem>();
    // Stored before any helper runs, since the helpers below use contentSystem without checking
    // it.
    contentSystem = context->Get<Systems::IContentSystem>();
    // Without content nothing can be previewed: level 0, no name, no icons.
    if (!contentSystem) {
        level = Engine::ToString(0);
        return;
    }
    level = Engine::ToString(GetLocationUnlockLevel(info.foreshadow_locations()));
    if (lockitSystem) location = lockitSystem->GetLockit(GetPreyLocationTitleId(info.foreshadow_locations()));
    unlockableViewModels = RebuildUnlockableViewModels(info);
}

int LevelUpNextViewModel::GetLocationUnlockLevel(const LocationIds& locationIds) const {
    // Get(0) needs at least one entry, so the empty list is answered first.
    if (locationIds.empty()) return 0;
    return contentSystem->GetLocationUnlockLevel(locationIds.Get(0));
}

std::string LevelUpNextViewModel::GetPreyLocationTitleId(const LocationIds& locationIds) const {
    if (locationIds.empty()) return std::string();
    auto locationModel = contentSystem->GetLocationContentModel(locationIds.Get(0));
    // A location without a model and a model without a title both end in the same empty key.
    return locationModel && locationModel->TitleId ? *locationModel->TitleId : std::string();
}

// Joins the two kinds after each is complete, so prey and weapons are not grouped by location: two
// well-stocked locations give six prey, then four weapons.
LevelUpNextViewModel::Unlockables LevelUpNextViewModel::RebuildUnlockableViewModels(const ::LevelUpInfo& info) const {
    Unlockables list = CreateViewModels(CreatePreyModels(info.foreshadow_locations()));
    Unlockables weapons = CreateViewModels(CreateWeaponModels(info.foreshadow_locations()));
    list.insert(list.end(), weapons.begin(), weapons.end());
    return list;
}

LevelUpNextViewModel::PreyModels LevelUpNextViewModel::CreatePreyModels(const LocationIds& locationIds) const {
    PreyModels models;
    for (const std::string& locationId : locationIds) {
        // This is a local copy of the list, so removing and sorting entries does not reorder the
        // list held by the content.
        auto preys = contentSystem->GetPreyContentModelsByLocation(locationId);
        // Empty entries have to go before the sort, whose comparison dereferences both sides.
        preys.erase(std::remove(preys.begin(), preys.end(), nullptr), preys.end());
        // Highest rarity first; equal rarities keep the content's order.
        std::stable_sort(preys.begin(), preys.end(), [](const auto& a, const auto& b) {
            return static_cast<int>(a->rarity) > static_cast<int>(b->rarity);
        });
        // Rarities 1, 3, 2, 3 are sorted to 3, 3, 2, 1 and the last is left out. The size test
        // ends the loop early for a location with fewer than three prey.
        for (std::size_t i = 0; i < preys.size() && i < PreysPerLocation; ++i)
            models.push_back(std::make_shared<Model::LevelUpPreyModel>(preys[i]->id.value_or(std::string())));
    }
    return models;
}

// Unlike prey, weapons are not sorted: the first usable ones in content order are taken.
LevelUpNextViewModel::WeaponModels LevelUpNextViewModel::CreateWeaponModels(const LocationIds& locationIds) const {
    WeaponModels models;
    for (const std::string& locationId : locationIds) {
        auto weapons = contentSystem->GetWeaponContentModelsByLocation(locationId);
        // Counts per location and only weapons really added, so an empty entry uses up no place:
        // none, A, B, C gives A and B.
        std::size_t taken = 0;
        for (const auto& weapon : weapons) {
            if (taken == WeaponsPerLocation) break;
            if (!weapon) continue;
            // A weapon without an id still takes a place, with an empty id.
            models.push_back(std::make_shared<Model::LevelUpWeaponModel>(weapon->id.value_or(std::string())));
            ++taken;
        }
    }
    return models;
}

// A model that yields no view model is left out, so the result can be shorter than the input but
// keeps its order.
LevelUpNextViewModel::Unlockables LevelUpNextViewModel::CreateViewModels(const PreyModels& models) const {
    Unlockables list;
    for (const auto& model : models)
        if (auto made = CreateViewModel(model)) list.push_back(std::move(made));
    return list;
}

LevelUpNextViewModel::Unlockables LevelUpNextViewModel::CreateViewModels(const WeaponModels& models) const {
    Unlockables list;
    for (const auto& model : models)
        if (auto made = CreateViewModel(model)) list.push_back(std::move(made));
    return list;
}

std::shared_ptr<LevelUpUnlockableViewModel>
LevelUpNextViewModel::CreateViewModel(const std::shared_ptr<Model::LevelUpPreyModel>& model) const {
    // Tested here because the model is dereferenced below; the list version above drops the null
    // result.
    if (!model) return nullptr;
    return std::make_shared<LevelUpUnlockableViewModel>(Context(), *model);
}

// Same steps as for prey; the separate overload passes the weapon type on to the icon's
// constructor.
std::shared_ptr<LevelUpUnlockableViewModel>
LevelUpNextViewModel::CreateViewModel(const std::shared_ptr<Model::LevelUpWeaponModel>& model) const {
    if (!model) return nullptr;
    return std::make_shared<LevelUpUnlockableViewModel>(Context(), *model);
}

} // namespace Tarsk::ViewModels
