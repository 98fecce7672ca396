/*
 * Fills a location card with weapon data on top of what the base location card sets up. The
 * constructor does the wiring: count, fill and badge derive from the model's unlocked trait
 * amount, while the token text is a separate value that a signal handler rewrites. The token id,
 * looked up first, decides the icon, the starting token text and which token signals the card
 * reacts to.
 */
#include "metagame/screens/weapons/WeaponLocationCardViewModel.h"

#include <utility>

#include "engine/base/Format.h"
#include "game/context/SignalWatcher.h"
#include "game/player/PlayerModel.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::ViewModels {

WeaponLocationCardViewModel::WeaponLocationCardViewModel(std::shared_ptr<IContext> context, LocationPtr model,
                                                         Selection selectedLocation)
    : LocationCardViewModel(context, model, std::move(selectedLocation)),
      playerSystem(Parts::Require<Systems::IPlayerSystem>(context, "WeaponLocationCardViewModel", "IPlayerSystem")),
      weaponSystem(Parts::Require<Systems::IWeaponSystem>(context, "WeaponLocationCardViewModel", "IWeaponSystem")) {
    // The base card's icon is already the location record's icon, as a weapon card shows it.
    auto content = Parts::Require<Systems::IContentSystem>(context, "WeaponLocationCardViewModel", "IContentSystem");
    const std::string& identifier = model->Identifier();
    // A location without a token leaves tokenId empty: the icon name then stays empty and the
    // signal handler below ignores every token.
    if (auto token = content->GetWeaponTokenContentModelByLocation(identifier)) tokenId = token->id;
    std::string tokenIconName;
    if (tokenId)
        if (auto token = content->GetWeaponTokenContentModel(*tokenId); token && token->smallIcon)
            tokenIconName = token->smallIcon->assetName;
    tokenIcon = Parts::Fixed<SpriteSource>(std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(tokenIconName));

    const auto unlockedTraits = model->UnlockedWeaponTraitAmount();
    const int total = model->TotalWeaponTraitAmount();
    // The total is captured once as a number, so just the unlocked part is followed: 3 of 12 reads
    // "3/12".
    SetAmount(Watch([total](const int& unlocked) { return Engine::Format("{0}/{1}", unlocked, total); }, unlockedTraits));
    // A weapon without traits has nothing to fill.
    SetProgress(Watch(
        [total](const int& unlocked) {
            // With 3 of 12 the fill is 0.25; without the casts, integer division would give 0
            // until the last trait is unlocked.
            return total == 0 ? 0.0f : static_cast<float>(unlocked) / static_cast<float>(total);
        },
        unlockedTraits));
    notificationSwitchState = Watch([this](const int&) { return GetNotificationState(); }, unlockedTraits);

    weaponTokens = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(GetWeaponTokens(tokenId));
    // The new amount comes with the signal, so the player system is not asked again. The token
    // test keeps another location's token from overwriting this text.
    Register(std::make_shared<Code::Signals::SignalWatcher<std::string, int>>(
        [this](const std::string& token, const int& amount) {
            if (tokenId && token == *tokenId) weaponTokens->Setup(GetWeaponTokens(amount));
        },
        context->Signals().Get<::Tarsk::Model::PlayerWeaponTokenAmountChanged>()));
}

std::string WeaponLocationCardViewModel::GetWeaponTokens(const std::optional<std::string>& token) const {
    return GetWeaponTokens(playerSystem->GetWeaponTokenAmount(token));
}

std::string WeaponLocationCardViewModel::GetWeaponTokens(int amount) { return Engine::Format("x{0}", amount); }

// A locked location is "off" before its weapon is even looked up; a location for which the player
// has no weapon is "off" too.
std::string WeaponLocationCardViewModel::GetNotificationState() const {
    if (Model()->IsLocked()) return "off";
    const auto weapon = playerSystem->GetWeaponForLocation(Model()->Identifier());
    return weapon && weaponSystem->HasAffordableTrait(*weapon) ? "on" : "off";
}

} // namespace Tarsk::ViewModels
