/*
 * Builds the list of preys for one trait of one weapon and carries out the player's pick. The
 * window view model reads the trait's unlock or reroll price, turns its prey token items into
 * thumbnail view models, and hands each of them the same selection value and the same command. A
 * click sends a prey id through that command to HandleSelection, which writes the selection, so
 * the thumbnails switch on or off by themselves. It then checks the reroll price or awaits the
 * unlock, and on success goes back and opens the reroll window.
 */
#include "metagame/screens/weapons/WeaponTraitSelectTargetViewModel.h"

#include <utility>

#include "core/base/DelegateCommand.h"
#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "game/audio/IAudioFacade.h"
#include "game/content/IContentSystem.h"
#include "game/rewards/IPriceSystem.h"
#include "game/rewards/PriceViews.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/screens/weapons/WeaponTraitRerollView.h"
#include "metagame/screens/weapons/WeaponTraitTexts.h"
#include "metagame/systems/IWeaponSystem.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::ViewModels {

namespace {

constexpr const char* owner = "WeaponTraitSelectTargetViewModel";

using Currency = ::Assets::Tarsk::Content::Model::PriceCurrency;

} // namespace

// The parameter `prey` is moved into `preyId`, so the body must read the member. The icon, rarity
// and price are fixed here; just the selected state changes later.
WeaponTraitSelectTargetIconViewModel::WeaponTraitSelectTargetIconViewModel(
    std::shared_ptr<IContext> context, const std::string& weaponId, const std::string& traitId, std::string prey,
    const Selection& selectedPreyId, bool isUnlock, std::shared_ptr<ZEV::Base::ICommand<>> clickedCommand)
    : TarskViewModel(context), preyId(std::move(prey)), clicked(std::move(clickedCommand)) {
    auto content = Parts::Require<Systems::IContentSystem>(context, "WeaponTraitSelectTargetIconViewModel", "IContentSystem");
    auto weapons = Parts::Require<Systems::IWeaponSystem>(context, "WeaponTraitSelectTargetIconViewModel", "IWeaponSystem");
    std::string iconName;
    // Without a prey record or a small icon the name stays empty, and the thumbnail is still made.
    if (auto record = content->GetPreyContentModel(preyId); record && record->iconSmall)
        iconName = record->iconSmall->assetName;
    smallIcon = Parts::Fixed<SpriteSource>(std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(iconName));
    rarityStateSwitch = Parts::Fixed(std::string("normal"));
    // The id is captured by copy, so the rule needs nothing from this object. An empty selection
    // equals no id, so each thumbnail reads "off" until a prey is picked.
    selectedStateSwitch = Watch(
        [id = preyId](const std::optional<std::string>& picked) { return std::string(picked == id ? "on" : "off"); },
        selectedPreyId);
    price = Parts::Fixed(std::make_shared<ComplexPriceViewModel>(
        context, isUnlock ? weapons->GetTraitUnlockPrice(weaponId, traitId, preyId)
                          : weapons->GetTraitRerollPrice(weaponId, traitId, preyId)));
}

// `weapon` and `trait` are moved from before the body runs; use `weaponId` and `traitId` below.
WeaponTraitSelectTargetViewModel::WeaponTraitSelectTargetViewModel(std::shared_ptr<IContext> context, std::string weapon,
                                                                   std::string trait, bool unlock)
    : TarskWindowViewModel<>(context), isUnlock(unlock), weaponId(std::move(weapon)), traitId(std::move(trait)) {
    priceSystem = Parts::Require<IPriceSystem>(Context(), owner, "IPriceSystem");
    weaponSystem = Parts::Require<Systems::IWeaponSystem>(Context(), owner, "IWeaponSystem");
    auto content = Parts::Require<Systems::IContentSystem>(Context(), owner, "IContentSystem");
    audioFacade = Parts::Require<Systems::IAudioFacade>(Context(), owner, "IAudioFacade");
    // Throws for an unknown trait, so `record` can be read without a null check. It also has to
    // stay in scope, because `priceRecord` refers into it.
    const auto record = WeaponTraitTexts::RequiredTrait(*content, weaponId, traitId, owner);
    const auto& priceRecord = isUnlock ? record->unlockPrice : record->rerollPrice;

    // The command drops the task it starts; HandleSelection holds its own reference to this object
    // while it runs.
    clicked = std::make_shared<ZEV::Base::DelegateCommand<std::string>>(
        Parts::Gate(Context()), [this](std::string preyId) { HandleSelection(std::move(preyId)).Forget(); });

    IconList icons;
    // A trait without a price, or with a price without items, gives an empty list, not an error.
    if (priceRecord && priceRecord->priceItems) {
        for (const auto& item : *priceRecord->priceItems) {
            // Other currencies name no prey. A price of one other currency and two prey tokens
            // gives two thumbnails.
            if (item.currency != Currency::PREY_TOKEN) continue;
            const std::string tokenId = item.externalId.value_or(std::string());
            const auto prey = content->GetPreyContentModelByPreyToken(tokenId);
            // One unknown token costs its own thumbnail and leaves the rest of the list intact.
            if (!prey || !prey->id) {
                std::string message = "WeaponTraitSelectTargetViewModel: no prey carries the token '";
                message += tokenId;
                message += "'";
                Engine::Debug::LogWarning(message);
                continue;
            }
            icons.push_back(std::make_shared<WeaponTraitSelectTargetIconViewModel>(
                Context(), weaponId, traitId, *prey->id, selectedPreyId, isUnlock, clicked));
        }
    }
    // The list is set once. A later SetIsUnlock changes the path HandleSelection takes, but not
    // the thumbnails or the prices they show.
    preys = Parts::Fixed(std::move(icons));
}

Engine::Task<> WeaponTraitSelectTargetViewModel::HandleSelection(std::string preyId) {
    // Keeps the view model alive across the awaits below, since the command does not hold the
    // task.
    auto self = shared_from_this();
    selectedPreyId->Setup(preyId);
    if (!isUnlock) {
        // The price is asked for again at the click, not taken from the thumbnail.
        if (!priceSystem->CheckPrice(weaponSystem->GetTraitRerollPrice(weaponId, traitId, preyId))) co_return;
        audioFacade->UiElementUpgraded();
        // The step back is started but not awaited, so the reroll window opens without waiting for
        // it to finish.
        BackToPreviousWindow().Forget();
        auto window = std::make_shared<WeaponTraitRerollViewModel>(Context(), weaponId, traitId, preyId, false);
        auto opening = OverlayWindow<Views::WeaponTraitRerollView>(std::move(window));
        co_await opening;
        co_return;
    }
    auto unlocking = weaponSystem->UnlockTrait(weaponId, traitId, preyId);
    const bool unlocked = co_await unlocking;
    // A refused unlock ends here: no sound, no change of window, no rewards claimed.
    if (!unlocked) co_return;
    audioFacade->UiElementUpgraded();
    BackToPreviousWindow().Forget();
    auto window = std::make_shared<WeaponTraitRerollViewModel>(Context(), weaponId, traitId, preyId, true);
    auto opening = OverlayWindow<Views::WeaponTraitRerollView>(std::move(window));
    co_await opening;
    // Comes after the await, so the rewards are claimed once the reroll window's task has ended.
    weaponSystem->ClaimUnlockingRewards();
}

} // namespace Tarsk::ViewModels
