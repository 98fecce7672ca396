/*
 * Builds the six lines of the reroll window's tier table, all inside the constructor. The trait's
 * content is looked up once; each tier's range or chance is then formatted and put into a
 * localised sentence. Nothing here watches the player's weapon, so a roll leaves the table as it
 * is.
 */
#include "metagame/screens/weapons/WeaponTraitRerollChancesViewModel.h"

#include "engine/base/Format.h"
#include "game/content/IContentSystem.h"
#include "game/context/ILockitSystem.h"
#include "metagame/screens/lures/ViewModelParts.h"

namespace Tarsk::ViewModels {

namespace {

constexpr const char* owner = "WeaponTraitRerollChancesViewModel";

// The localised line with "{X}" replaced by the value.
std::string Line(const Systems::ILockitSystem& lockit, const char* key, const std::string& value) {
    std::string text = lockit.GetLockit(std::string(key));
    const std::string placeholder = "{X}";
    // The search resumes behind the inserted value, so a value that itself held the placeholder
    // can't loop forever. With "{X} / {X}" and "5%" the first hit is at 0, the next search starts
    // at 2, and the result is "5% / 5%".
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

} // namespace

WeaponTraitRerollChancesViewModel::WeaponTraitRerollChancesViewModel(std::shared_ptr<IContext> context,
                                                                     const std::string& weaponId,
                                                                     const std::string& traitId)
    : TarskViewModel(context) {
    auto content = Parts::Require<Systems::IContentSystem>(context, owner, "IContentSystem");
    auto lockit = Parts::Require<Systems::ILockitSystem>(context, owner, "ILockitSystem");
    const auto trait = content->GetWeaponTraitContentModel(weaponId, traitId);
    // Takes the getter as a member pointer, so the null check on the trait stands in one place for
    // the three tiers.
    auto range = [&](std::optional<Range> (Content::Model::Weapons::WeaponTraitContentModel::*get)() const) {
        return trait ? GetRange((*trait.*get)()) : std::string();
    };
    auto chance = [&](float (Content::Model::Weapons::WeaponTraitContentModel::*get)() const) {
        return GetPercentage(trait ? (*trait.*get)() : 0.0f);
    };
    using Trait = Content::Model::Weapons::WeaponTraitContentModel;
    valueForGold = Parts::Fixed(Line(*lockit, "weapon_window_value_of_gold", range(&Trait::GetGoldValue)));
    valueForSilver = Parts::Fixed(Line(*lockit, "weapon_window_value_of_silver", range(&Trait::GetSilverValue)));
    valueForBronze = Parts::Fixed(Line(*lockit, "weapon_window_value_of_bronze", range(&Trait::GetBronzeValue)));
    chanceForGold = Parts::Fixed(Line(*lockit, "weapon_window_chance_of_gold", chance(&Trait::GetGoldChance)));
    chanceForSilver = Parts::Fixed(Line(*lockit, "weapon_window_chance_of_silver", chance(&Trait::GetSilverChance)));
    chanceForBronze = Parts::Fixed(Line(*lockit, "weapon_window_chance_of_bronze", chance(&Trait::GetBronzeChance)));
}

// A range of 2.5 to 10 gives "2.5% - 10%": the bounds are already percentages and a zero decimal
// is dropped.
std::string WeaponTraitRerollChancesViewModel::GetRange(const std::optional<Range>& range) {
    if (!range) return std::string();
    return Engine::Format("{0:0.#}% - {1:0.#}%", static_cast<float>(range->min), static_cast<float>(range->max));
}

// Unlike the range bounds, the chance is a fraction: 0.25 becomes "25%".
std::string WeaponTraitRerollChancesViewModel::GetPercentage(float chance) {
    return Engine::Format("{0:N0}%", chance * 100.0f);
}

} // namespace Tarsk::ViewModels
