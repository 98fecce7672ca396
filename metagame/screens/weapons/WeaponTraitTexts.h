#pragma once
// What the trait row and the reroll window both show of a trait: its level name, its value as text
// and its icon's asset name.
#include <memory>
#include <optional>
#include <string>

#include "game/content/IContentSystem.h"
#include "game/content/WeaponTraitContentModel.h"
#include "game/player/WeaponTraitLevel.h"

namespace Tarsk::ViewModels::WeaponTraitTexts {

using TraitContent = Content::Model::Weapons::WeaponTraitContentModel;

// "normal", "bronze", "silver", "gold" for the levels 0 to 3; ArgumentException "Wrong level" for
// any other.
std::string LevelName(int level);
std::string LevelName(Model::WeaponTraitLevel level);

// "{0:N1}%" of the value, divided by 10 first for a per-mille trait type.
std::string Value(const TraitContent& trait, float value);

// The prey's small icon for a trait taken for a prey, otherwise the trait's own icon ("" without one).
std::string IconName(const TraitContent& trait, const Systems::IContentSystem& content,
                     const std::optional<std::string>& preyId);

// The trait's content record; KeyNotFoundException "{owner}: there is no trait '{trait}' of weapon
// '{weapon}'" when the content lacks it.
std::shared_ptr<const TraitContent> RequiredTrait(const Systems::IContentSystem& content, const std::string& weaponId,
                                                  const std::string& traitId, const char* owner);

// Each value made for a key is kept until another key comes: the same key gives back the same value.
template <class TKey, class TValue> class LastMade {
public:
    template <class Make> const TValue& Get(const TKey& key, Make make) {
        if (!made || key != lastKey) {
            value = make(key);
            lastKey = key;
            made = true;
        }
        return value;
    }

private:
    bool made = false;
    TKey lastKey{};
    TValue value{};
};

} // namespace Tarsk::ViewModels::WeaponTraitTexts
