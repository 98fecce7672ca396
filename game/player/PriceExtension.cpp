/*
 * Compares a price with what the player holds, entry by entry. PriceAffordableWatcher wraps that
 * comparison in a condition and adds the sources that announce changes: the wallet watcher and,
 * for a price that names tokens, a PriceTokenWatcher. The condition looks the player up at each
 * call, while the sources belong to the player found when the watcher was made.
 */
#include "game/player/PriceExtension.h"

#include <algorithm>

#include "game/player/IPlayerSystem.h"
#include "game/player/PlayerModelExtensions.h"
#include "game/player/PriceTokenWatcher.h"

namespace Tarsk {

namespace {

// Null when the context is gone, has no player system or holds no loaded player.
std::shared_ptr<Model::IPlayerModel> CurrentPlayer(const std::weak_ptr<IContext>& context) {
    const auto found = context.lock();
    const auto system = found ? found->Get<Systems::IPlayerSystem>() : nullptr;
    return system ? system->Player() : nullptr;
}

} // namespace

bool PriceExtension::IsPriceItemAffordable(const SinglePriceModel* price, const Model::IPlayerModel* player) {
    if (!price || !player) return false;
    using PriceCurrency = SinglePriceModel::PriceCurrency;
    switch (price->Currency()) {
    case PriceCurrency::SC:
        return player->SoftCurrency()->Value() >= price->Amount();
    case PriceCurrency::HC:
        return player->HardCurrency()->Value() >= price->Amount();
    case PriceCurrency::IN_APP:
        return true;
    case PriceCurrency::PREY_TOKEN:
        return player->GetPreyTokenAmount(price->ExternalId()) >= price->Amount();
    case PriceCurrency::WEAPON_TOKEN:
        return player->GetWeaponTokenAmount(price->ExternalId()) >= price->Amount();
    }
    // Reached only by a currency that no case lists, which counts as not affordable.
    return false;
}

// With no entries this is true even for a null player, since no entry is there to fail.
bool PriceExtension::IsPriceAffordable(const PriceModel& price, const Model::IPlayerModel* player) {
    return std::ranges::all_of(price.PriceItems(), [player](const SinglePriceModel& item) {
        return IsPriceItemAffordable(&item, player);
    });
}

bool PriceExtension::IsAnyItemAffordable(const PriceModel& price, const Model::IPlayerModel* player) {
    return std::ranges::any_of(price.PriceItems(), [player](const SinglePriceModel& item) {
        return IsPriceItemAffordable(&item, player);
    });
}

std::function<bool(const ZEV::MVVM::IMultiWatcherState&)>
PriceExtension::PriceAffordableCondition(PriceModel price, const std::shared_ptr<IContext>& context) {
    // Held weakly so that a stored condition does not keep the context alive.
    std::weak_ptr<IContext> weak = context;
    return [price = std::move(price), weak](const ZEV::MVVM::IMultiWatcherState&) {
        // The temporary shared pointer lives until the call returns, which keeps the raw pointer
        // valid throughout.
        return IsPriceAffordable(price, CurrentPlayer(weak).get());
    };
}

std::shared_ptr<ZEV::MVVM::MultiWatcher<bool>>
PriceExtension::PriceAffordableWatcher(PriceModel price, const std::shared_ptr<IContext>& context) {
    const auto player = CurrentPlayer(context);
    auto watcher =
        std::make_shared<ZEV::MVVM::MultiWatcher<bool>>(PriceAffordableCondition(price, context), true);
    if (player) {
        watcher->Add(Model::PlayerModelExtensions::WalletWatcher(player, context));
        auto tokens = std::make_shared<PriceTokenWatcher>(player, price);
        if (tokens->HasTokens()) watcher->Add(tokens);
    }
    watcher->Close();
    return watcher;
}

} // namespace Tarsk
