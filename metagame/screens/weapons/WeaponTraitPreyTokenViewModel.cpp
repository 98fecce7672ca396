/*
 * Prepares the prey tokens a weapon trait costs, for the panel of a trait row. The panel's view
 * model picks the price that applies to the trait and creates an icon view model for each
 * prey-token item in it. Each icon shows the amount held against the amount needed, says whether
 * that item is affordable, and recomputes both when a currency amount of the player changes. A
 * click travels through the panel's command into its selected prey id.
 */
#include "metagame/screens/weapons/WeaponTraitPreyTokenViewModel.h"

#include <utility>

#include "core/base/DelegateCommand.h"
#include "engine/base/Format.h"
#include "game/content/IContentSystem.h"
#include "game/context/SignalWatcher.h"
#include "game/player/IPlayerSystem.h"
#include "game/player/PlayerModel.h"
#include "game/player/PriceExtension.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/systems/IWeaponSystem.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::ViewModels {

namespace {

using Currency = SinglePriceModel::PriceCurrency;

// Looked up anew at construction and at each refresh, so no player model is kept in between. The
// result may be null, which GetValue handles.
std::shared_ptr<Model::IPlayerModel> PlayerOf(const std::shared_ptr<IContext>& context) {
    return Parts::Require<Systems::IPlayerSystem>(context, "WeaponTraitPreyTokenIconViewModel", "IPlayerSystem")->Player();
}

} // namespace

WeaponTraitPreyTokenIconViewModel::WeaponTraitPreyTokenIconViewModel(std::shared_ptr<IContext> context,
                                                                     SinglePriceModel priceItem)
    : TarskViewModel(context), price(std::move(priceItem)) {
    auto content = Parts::Require<Systems::IContentSystem>(context, "WeaponTraitPreyTokenIconViewModel", "IContentSystem");
    std::string iconName;
    // An unknown token, or one without a small icon, leaves the name empty instead of failing.
    if (auto token = content->GetPreyTokenContentModel(price.ExternalId()); token && token->smallIcon)
        iconName = token->smallIcon->assetName;
    icon = Parts::Fixed<SpriteSource>(std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(iconName));
    // Held in a local because the calls below take a raw pointer, which must stay valid while they
    // run.
    const auto player = PlayerOf(context);
    value = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(GetValue(player.get(), price));
    availableStateSwitch = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(GetAvailableState(player.get(), price));
    // Registered after the values, so it follows them on and off: a hidden panel hears nothing.
    Register(std::make_shared<Code::Signals::SignalWatcher<::Currency, std::string, int>>(
        [this](const ::Currency&, const std::string&, const int&) { Refresh(); },
        context->Signals().Get<Model::PlayerCurrencyAmountChanged>()));
}

// Reads as held over needed: 3 tokens against a price of 5 gives "3/5". Without a player the held
// amount counts as 0, giving "0/5". The held part is not capped, so 8 gives "8/5".
std::string WeaponTraitPreyTokenIconViewModel::GetValue(const Model::IPlayerModel* player, const SinglePriceModel& item) {
    const int held = player ? player->GetPreyTokenAmount(item.ExternalId()) : 0;
    return Engine::Format("{0}/{1}", held, item.Amount());
}

// Judges this one price item alone, so one icon of a panel can be "on" while its neighbour is
// "off".
std::string WeaponTraitPreyTokenIconViewModel::GetAvailableState(const Model::IPlayerModel* player,
                                                                 const SinglePriceModel& item) {
    return PriceExtension::IsPriceItemAffordable(&item, player) ? "on" : "off";
}

// Ignores which currency changed and reads both values again from the player, so the text and the
// switch come from the same player model.
void WeaponTraitPreyTokenIconViewModel::Refresh() {
    const auto player = PlayerOf(Context());
    value->Setup(GetValue(player.get(), price));
    availableStateSwitch->Setup(GetAvailableState(player.get(), price));
}

WeaponTraitPreyTokenViewModel::WeaponTraitPreyTokenViewModel(std::shared_ptr<IContext> context, std::string weapon,
                                                             std::string trait)
    : TarskViewModel(context), weaponId(std::move(weapon)), traitId(std::move(trait)) {
    auto weapons = Parts::Require<Systems::IWeaponSystem>(context, "WeaponTraitPreyTokenViewModel", "IWeaponSystem");
    IconList icons;
    // A trait that is not tied to prey keeps the list empty, and the panel then has no icons.
    if (weapons->IsTraitPreySpecific(weaponId, traitId)) {
        // An unlocked trait shows what a reroll costs, a locked one what the unlock costs. The
        // choice is made once, here, and the resulting list is fixed for the life of this view
        // model.
        const PriceModel price = weapons->IsTraitUnlocked(weaponId, traitId)
                                     ? weapons->GetTraitRerollPriceOnlyPreyTokens(weaponId, traitId)
                                     : weapons->GetTraitUnlockPriceOnlyPreyTokens(weaponId, traitId);
        // Keeps the order of the price items and passes over other currencies. Registering an icon
        // ties it to the panel, so its currency watcher goes on and off with the panel.
        for (const auto& item : price.PriceItems())
            if (item.Currency() == Currency::PREY_TOKEN)
                icons.push_back(Register(std::make_shared<WeaponTraitPreyTokenIconViewModel>(context, item)));
    }
    preys = Parts::Fixed(std::move(icons));
    // The command carries the prey's id as its parameter, so one command serves all the icons.
    clicked = std::make_shared<ZEV::Base::DelegateCommand<std::string>>(
        Parts::Gate(context), [this](std::string preyId) { HandleSelection(preyId); });
}

void WeaponTraitPreyTokenViewModel::HandleSelection(const std::string& preyId) { selectedPreyId->Setup(preyId); }

} // namespace Tarsk::ViewModels
