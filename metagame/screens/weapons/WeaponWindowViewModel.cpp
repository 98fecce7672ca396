/*
 * Builds the window's state from one observable, the strip's selected location. The constructor
 * takes the systems, makes the strip, then derives the stats and the traits from the strip's
 * selection through two separate watches. Both go from location to default weapon id to the
 * player's model of that weapon, and part ways when the player has no such model.
 */
#include "metagame/screens/weapons/WeaponWindowViewModel.h"

#include <utility>

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "game/audio/IAudioFacade.h"
#include "game/content/IContentSystem.h"
#include "game/player/IPlayerSystem.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/screens/weapons/WeaponLocationSelectViewModel.h"
#include "metagame/screens/weapons/WeaponStatsViewModel.h"
#include "metagame/screens/weapons/WeaponTraitTexts.h"
#include "metagame/screens/weapons/WeaponTraitViewModel.h"

namespace Tarsk::ViewModels {

namespace {

constexpr const char* owner = "WeaponWindowViewModel";

} // namespace

// The systems come first because the two watch functions read contentSystem and player through
// this.
WeaponWindowViewModel::WeaponWindowViewModel(std::shared_ptr<IContext> context) : TarskWindowViewModel<>(context) {
    contentSystem = Parts::Require<Systems::IContentSystem>(Context(), owner, "IContentSystem");
    player = Parts::Require<Systems::IPlayerSystem>(Context(), owner, "IPlayerSystem")->Player();
    if (!player) throw Engine::NullReferenceException("WeaponWindowViewModel: there is no player");
    Parts::Require<Systems::IAudioFacade>(Context(), owner, "IAudioFacade")->WindowInvoked();

    auto strip = std::make_shared<WeaponLocationSelectViewModel>(Context());
    // Taken before the strip is moved into locations, since the local pointer is empty after the
    // move; both watches use it as their source.
    const auto selected = strip->Selected();
    locations = Parts::Fixed(std::move(strip));
    // Made once per selection: a switch of the window on again keeps the rows and their flows.
    stats = Watch(
        [this, made = WeaponTraitTexts::LastMade<LocationPtr, std::shared_ptr<WeaponStatsViewModel>>()](
            const LocationPtr& location) mutable {
            // The function runs only for a location other than the last one made. Selecting A, B,
            // then A again makes three blocks, while A twice in a row makes one.
            return made.Get(location, [this](const LocationPtr& at) { return CreateWeaponStatsForLocation(at); });
        },
        selected);
    traits = Watch(
        [this, made = WeaponTraitTexts::LastMade<LocationPtr, TraitList>()](const LocationPtr& location) mutable {
            // Has its own cache, apart from the one for the stats, because the values differ in
            // type.
            return made.Get(location,
                            [this](const LocationPtr& at) { return GetTraitsForWeapon(GetWeaponForLocation(at)); });
        },
        selected);
}

WeaponWindowViewModel::LocationPtr WeaponWindowViewModel::SelectedLocation() const {
    // Each link is checked, so the answer is none when the strip, its observable or the selected
    // value is missing.
    const auto strip = locations ? locations->Value() : nullptr;
    return strip && strip->Selected() ? strip->Selected()->Value() : nullptr;
}

// None has three causes here: no location, a location without a default weapon, or a weapon the
// player has no model of.
WeaponWindowViewModel::WeaponPtr WeaponWindowViewModel::GetWeaponForLocation(const LocationPtr& location) const {
    if (!location) return nullptr;
    const auto weaponId = contentSystem->GetLocationDefaultWeapon(location->Identifier());
    return weaponId ? player->GetWeaponModel(*weaponId) : nullptr;
}

// Only a null location gives null. In the other cases a block is made, from the player's model if
// there is one, else from the weapon's content.
std::shared_ptr<WeaponStatsViewModel> WeaponWindowViewModel::CreateWeaponStatsForLocation(const LocationPtr& location) {
    if (!location) return nullptr;
    if (auto weapon = GetWeaponForLocation(location)) return std::make_shared<WeaponStatsViewModel>(Context(), weapon);
    // Asked for again because GetWeaponForLocation hands back only the model, and its none does
    // not tell whether the id or the model was lacking.
    const auto weaponId = contentSystem->GetLocationDefaultWeapon(location->Identifier());
    std::string message = "WeaponWindowViewModel.CreateWeaponStatsForLocation: the player has no weapon '";
    message += weaponId.value_or(std::string());
    message += "' of the location '";
    message += location->Identifier();
    message += "'";
    Engine::Debug::LogWarning(message);
    const auto content = weaponId ? contentSystem->GetWeaponContentModel(*weaponId) : nullptr;
    // Without an id or content the block is made from an empty WeaponContent, so the view still
    // gets an object to show.
    return std::make_shared<WeaponStatsViewModel>(Context(), content ? *content : WeaponStatsViewModel::WeaponContent{});
}

// A missing weapon, content or trait list gives an empty list, not an error. A trait without an id
// is left out, and the rows get the same selectedTrait object, so a change made through one row is
// seen by the others.
WeaponWindowViewModel::TraitList WeaponWindowViewModel::GetTraitsForWeapon(const WeaponPtr& weapon) {
    TraitList list;
    if (!weapon || !weapon->Content() || !weapon->Content()->traits) return list;
    for (const auto& trait : *weapon->Content()->traits)
        if (trait.id) list.push_back(std::make_shared<WeaponTraitViewModel>(Context(), weapon, *trait.id, selectedTrait));
    return list;
}

} // namespace Tarsk::ViewModels
