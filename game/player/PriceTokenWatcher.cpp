/*
 * Collects the token ids of a price once, then listens while switched on to both token
 * dictionaries and to the model of each id found in them. A model's change is passed on as this
 * watcher's own update; a dictionary's change first renews the set of followed models.
 */
#include "game/player/PriceTokenWatcher.h"

namespace Tarsk {

PriceTokenWatcher::PriceTokenWatcher(std::shared_ptr<Model::IPlayerModel> player, const PriceModel& price)
    : player(std::move(player)) {
    for (const auto& item : price.PriceItems()) {
        if (item.Currency() == SinglePriceModel::PriceCurrency::PREY_TOKEN)
            preyTokenIds.push_back(item.ExternalId());
        if (item.Currency() == SinglePriceModel::PriceCurrency::WEAPON_TOKEN)
            weaponTokenIds.push_back(item.ExternalId());
    }
}

// The listeners capture this, so they must be gone before the object is; when already switched off
// this does nothing.
PriceTokenWatcher::~PriceTokenWatcher() {
    OnSwitchOff();
}

void PriceTokenWatcher::OnSwitchOn() {
    if (listening || !player || !HasTokens()) return;
    listening = true;
    preyDictionaryHandle =
        player->PreyTokens()->AddUpdateListener([this](const auto&) { OnDictionaryChanged(); });
    weaponDictionaryHandle =
        player->WeaponTokens()->AddUpdateListener([this](const auto&) { OnDictionaryChanged(); });
    FollowModels();
}

void PriceTokenWatcher::OnSwitchOff() {
    if (!listening) return;
    listening = false;
    player->PreyTokens()->RemoveUpdateListener(preyDictionaryHandle);
    player->WeaponTokens()->RemoveUpdateListener(weaponDictionaryHandle);
    DropModels();
}

void PriceTokenWatcher::FollowModels() {
    const auto follow = [this](std::shared_ptr<ZEV::Base::IObservable> model) {
        if (!model) return;
        const auto handle = model->AddUpdateListener([this] { update.Invoke(); });
        // Keeps the model alive with its handle, so the listener can still be removed after the
        // dictionary has replaced that model.
        followed.push_back({std::move(model), handle});
    };
    const auto& prey = player->PreyTokens()->Value();
    for (const auto& id : preyTokenIds) {
        const auto found = prey.find(id);
        // A token not held yet is skipped; the dictionary listener takes it up once it is added.
        if (found != prey.end()) follow(found->second);
    }
    const auto& weapon = player->WeaponTokens()->Value();
    for (const auto& id : weaponTokenIds) {
        const auto found = weapon.find(id);
        if (found != weapon.end()) follow(found->second);
    }
}

void PriceTokenWatcher::DropModels() {
    for (const auto& entry : followed)
        entry.model->RemoveUpdateListener(entry.handle);
    followed.clear();
}

void PriceTokenWatcher::OnDictionaryChanged() {
    DropModels();
    FollowModels();
    update.Invoke();
}

} // namespace Tarsk
