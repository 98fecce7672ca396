/*
 * Turns a trait's level, value and icon into the strings shown on screen, and looks up its content
 * record. The functions keep no state; each works from its arguments alone.
 */
#include "metagame/screens/weapons/WeaponTraitTexts.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"

namespace Tarsk::ViewModels::WeaponTraitTexts {

std::string LevelName(int level) {
    switch (level) {
    case 0:
        return "normal";
    case 1:
        return "bronze";
    case 2:
        return "silver";
    case 3:
        return "gold";
    default:
        throw Engine::ArgumentException("Wrong level");
    }
}

// Passes the enum's number on unchanged, so a new level needs its own case in the switch above.
std::string LevelName(Model::WeaponTraitLevel level) { return LevelName(static_cast<int>(level)); }

std::string Value(const TraitContent& trait, float value) {
    // Divided in double: 125 per mille is exactly 12.5, as the player reads it.
    double shown = value;
    // Types outside the per-mille set are taken as percent already and keep their value.
    if (trait.PerMilleTraits.contains(trait.type)) shown /= 10.0;
    return Engine::Format("{0:N1}%", shown);
}

std::string IconName(const TraitContent& trait, const Systems::IContentSystem& content,
                     const std::optional<std::string>& preyId) {
    // A given prey decides the icon alone; the trait's own is not tried afterwards.
    if (preyId) return content.GetPreySmallIconAssetName(*preyId);
    return trait.icon ? trait.icon->assetName : std::string();
}

std::shared_ptr<const TraitContent> RequiredTrait(const Systems::IContentSystem& content, const std::string& weaponId,
                                                  const std::string& traitId, const char* owner) {
    // Callers may dereference the result unchecked, because a missing record throws below.
    auto trait = content.GetWeaponTraitContentModel(weaponId, traitId);
    if (trait) return trait;
    std::string message = owner;
    message += ": there is no trait '";
    message += traitId;
    message += "' of weapon '";
    message += weaponId;
    message += "'";
    throw Engine::KeyNotFoundException(message);
}

} // namespace Tarsk::ViewModels::WeaponTraitTexts
