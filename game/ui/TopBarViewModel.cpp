/*
 * Derives the top bar's display values from the player model and creates its two commands. The
 * constructor does all the work: it finds the player, wraps each player value in a converting
 * watcher, and then builds commands that look up what they need in the context when fired.
 */
#include "game/ui/TopBarViewModel.h"

#include <optional>

#include "core/base/DelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/context/ILockitSystem.h"
#include "game/player/IPlayerSystem.h"
#include "game/player/PlayerModelExtensions.h"
#include "game/ui/OpenShopSignal.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

namespace {
std::string Amount(const int& amount) { return Engine::ToString(amount); }
} // namespace

TopBarViewModel::TopBarViewModel(std::shared_ptr<IContext> context, bool buttonsEnabled)
    : TarskViewModel(context) {
    if (!context) throw Engine::NullReferenceException("TopBarViewModel: no context");
    std::shared_ptr<Systems::ILockitSystem> lockit = context->Get<Systems::ILockitSystem>();
    std::shared_ptr<Systems::IPlayerSystem> players = context->Get<Systems::IPlayerSystem>();
    // A missing player system and a system without a player both end as null here and fail in the
    // same check.
    std::shared_ptr<Model::IPlayerModel> player = players ? players->Player() : nullptr;
    if (!player) throw Engine::NullReferenceException("TopBarViewModel: there is no player model");

    softCurrency = Watch(&Amount, player->SoftCurrency());
    hardCurrency = Watch(&Amount, player->HardCurrency());
    // With "Level" as the looked-up text and 12 as the level, this gives "Level 12". Without a
    // lockit system the text is empty and the result is " 12", so the bar still works.
    playerLevel = Watch(
        [lockit](const int& level) {
            return Engine::Format("{0} {1}", lockit ? lockit->GetLockit(std::string("level")) : std::string(), level);
        },
        player->PlayerLevel());
    // A player without a name is shown as an empty string.
    playerName = Watch([](const std::optional<std::string>& name) { return name.value_or(std::string()); },
                       player->Name());
    auto avatarSource = Register(Model::PlayerModelExtensions::AvatarWatcher(player, context));
    // The conversion only changes the pointer type: an observable of NameSpriteSource pointers is
    // not an observable of ISpriteSource pointers, although the pointers themselves convert.
    avatar = Watch(
        [](const std::shared_ptr<ZEV::LibraryConnector::NameSpriteSource>& source)
            -> std::shared_ptr<ZEV::LibraryConnector::ISpriteSource> { return source; },
        avatarSource);
    playerLevelProgress = Register(Model::PlayerModelExtensions::LevelProgressWatcher(player, context));
    currencyButtonsEnabled = std::make_shared<ZEV::MVVM::ModifiableValue<bool>>(buttonsEnabled);

    // The command callbacks capture the context weakly and lock it on each use. If it is gone, the
    // profile command throws, while the currency command does nothing.
    std::weak_ptr<IContext> weak = context;
    openPlayerProfileCommand = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        context, [weak](const std::shared_ptr<const void>&) {
            auto found = weak.lock();
            auto system = found ? found->Get<Systems::IPlayerSystem>() : nullptr;
            if (!system) throw Engine::NullReferenceException("TopBarViewModel: there is no player system");
            system->OpenProfile();
        });
    currencyButtonClicked =
        std::make_shared<ZEV::Base::DelegateCommand<Currency>>(context, [weak](Currency) {
            if (auto found = weak.lock())
                found->Signals().Get<Code::OpenShopSignal>()->Dispatch(Content::Model::Shop::ShopCategory::CURRENCIES);
        });
}

} // namespace Tarsk::ViewModels
