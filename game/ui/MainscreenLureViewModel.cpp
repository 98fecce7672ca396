/*
 * Builds the whole state of the lure element in the constructor; later changes arrive only through
 * watchers. Name and rarity are looked up once, whereas the badge follows a chain: one can-upgrade
 * watcher per lure, a list watcher that counts them, and two watchers that turn the count into a
 * text and a switch state.
 */
#include "game/ui/MainscreenLureViewModel.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/content/IContentSystem.h"
#include "game/context/ILockitSystem.h"
#include "game/player/IPlayerSystem.h"
#include "game/player/LureModelExtensions.h"
#include "mvvm/mvvm/ListWatcher.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

namespace {

using Rarities = Content::Model::Animals::Rarity;

// Gives lockit keys, not display texts. A value without a case becomes its number, so an unlisted
// 42 gives the key "42".
std::string RarityKey(Rarities rarity) {
    switch (rarity) {
    case Rarities::COMMON: return "COMMON";
    case Rarities::RARE: return "RARE";
    case Rarities::EPIC: return "EPIC";
    case Rarities::MYTHIC: return "MYTHIC";
    case Rarities::LEGENDARY: return "LEGENDARY";
    }
    return Engine::ToString(static_cast<int>(rarity));
}

std::string OnOff(const bool& on) {
    return on ? "On" : "Off";
}

} // namespace

MainscreenLureViewModel::MainscreenLureViewModel(std::shared_ptr<IContext> context,
                                                 std::shared_ptr<Systems::ILureModel> item, Command clickedCommand)
    : TarskViewModel(context), clicked(std::move(clickedCommand)) {
    using Extensions = Systems::LureModelExtensions;
    if (!context) throw Engine::NullReferenceException("MainscreenLureViewModel: no context");
    auto lockit = context->Get<Systems::ILockitSystem>();
    auto content = context->Get<Systems::IContentSystem>();
    auto players = context->Get<Systems::IPlayerSystem>();
    auto player = players ? players->Player() : nullptr;
    if (!lockit || !content || !player)
        throw Engine::NullReferenceException("MainscreenLureViewModel: needs the lockit and content systems and a player");

    // No item and an item without an id both leave this empty, which skips the content lookup and
    // ends in the same branch as an unknown prey.
    const std::optional<std::string> preyId = item ? item->Id()->Value() : std::nullopt;
    auto prey = preyId ? content->GetPreyContentModel(*preyId) : nullptr;
    if (prey) {
        name = lockit->GetLockit(prey->titleId);
        rarity = lockit->GetLockit(RarityKey(prey->rarity));
    } else {
        name = lockit->GetLockit(std::string());
        rarity = lockit->GetLockit(std::string());
    }
    level = Engine::ToString(item ? item->Level()->Value() : 0);
    preyIcon = std::make_shared<SmallZombieIconViewModel>(context, item);

    // Each element counts the lures the player has now, with can-upgrade watchers of its own over
    // availability watchers that all elements share: one evaluation per lure and change serves every
    // element's badge.
    auto watchers = std::make_shared<ZEV::MVVM::ObservableItemList<bool>>();
    // Null entries of the map are passed over and so never count.
    for (const auto& [id, lure] : player->Lures()->Value())
        if (lure) watchers->Add(Register(Extensions::SharedCanUpgradeWatcher(lure, context)));
    // Counts afresh over all watchers: true, false, true gives 2, hence the badge text "2" and the
    // switch state "On"; a count of 0 gives "0" and "Off".
    upgradeCount = Register(std::make_shared<ZEV::MVVM::ListWatcher<bool, int>>(
        watchers, [](const ZEV::MVVM::ItemValues<bool, ZEV::MVVM::ObservableItemList<bool>>& values) {
            int count = 0;
            for (const bool& canUpgrade : values)
                if (canUpgrade) ++count;
            return count;
        }));
    notificationStateSwitch = Watch([](const int& count) { return OnOff(count > 0); }, upgradeCount);
    notificationAmount = Watch([](const int& count) { return Engine::ToString(count); }, upgradeCount);

    if (item) {
        upgradeStateSwitch = Watch(&OnOff, Register(Extensions::SharedCanUpgradeWatcher(item, context)));
        amountFill = Register(Extensions::ProgressWatcher(item, context));
    } else {
        // Constant observables stand in without a lure, so the view binds the same getters in both
        // cases and never meets a null one.
        upgradeStateSwitch = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(OnOff(false));
        amountFill = std::make_shared<ZEV::MVVM::ModifiableValue<float>>(0.0f);
    }
}

} // namespace Tarsk::ViewModels
