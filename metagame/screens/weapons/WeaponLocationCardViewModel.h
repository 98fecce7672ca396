#pragma once
// A location card of the weapon window: in place of the lures it counts the unlocked traits of the
// location's weapon (with their fill), shows the player's weapon tokens of the location, and its badge
// tells whether the weapon has a trait the player can afford to unlock now. Counts and badge follow
// the location's unlocked trait count; the token text follows the player's token signal while on.
#include <memory>
#include <optional>
#include <string>

#include "game/player/IPlayerSystem.h"
#include "metagame/screens/lures/LocationCardViewModel.h"
#include "metagame/systems/IWeaponSystem.h"

namespace Tarsk::ViewModels {

class WeaponLocationCardViewModel : public LocationCardViewModel {
public:
    // NullReferenceException without the weapon or player system (and as the base card).
    WeaponLocationCardViewModel(std::shared_ptr<IContext> context, LocationPtr model, Selection selectedLocation);

    const Observable<SpriteSource>& TokenIcon() const { return tokenIcon; }
    Observable<std::string> WeaponTokens() const { return weaponTokens; }
    const std::optional<std::string>& TokenId() const { return tokenId; }

    // "x{0}" with the player's amount of the token.
    std::string GetWeaponTokens(const std::optional<std::string>& token) const;
    static std::string GetWeaponTokens(int amount);

private:
    std::string GetNotificationState() const;

    Observable<SpriteSource> tokenIcon;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>> weaponTokens;
    std::shared_ptr<Systems::IPlayerSystem> playerSystem;
    std::shared_ptr<Systems::IWeaponSystem> weaponSystem;
    std::optional<std::string> tokenId;
};

} // namespace Tarsk::ViewModels
