/*
 * Runs the local start-up as one coroutine in which each step uses what the earlier ones left.
 * Content is loaded and patched first, a player is then filled from it, and the location and
 * weapon are loaded into the minigame's context. The finished player is published only then, and
 * the windows that look it up open last.
 */
#include "localgame/screens/LocalLoadingViewModel.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/Exceptions.h"
#include "game/content/ContentModel.h"
#include "game/content/IContentSystem.h"
#include "game/player/IBuffSystem.h"
#include "game/player/IPlayerSystem.h"
#include "game/player/PlayerModel.h"
#include "minigame/flow/IMinigame.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/shooting/IShootingSystem.h"

namespace Tarsk::ViewModels {

// The game context is held weakly; Run locks it once and so keeps it alive until the flow ends.
LocalLoadingViewModel::LocalLoadingViewModel(std::shared_ptr<IContext> context, Engine::Ref<LocalGameSettings> settings)
    : TarskWindowViewModel<>(context), gameContext(context), settings(std::move(settings)) {}

Engine::Task<> LocalLoadingViewModel::Flow() { return Run(shared_from_this()); }

// The self parameter lives in the coroutine's frame and keeps this view model alive across the
// awaits, after which members such as settings are still read.
Engine::Task<> LocalLoadingViewModel::Run(std::shared_ptr<TarskWindowViewModel<>> self) {
    auto context = gameContext.lock();
    if (!context) throw Engine::NullReferenceException("LocalLoadingViewModel.Flow: the game context is gone");
    if (!settings) throw Engine::NullReferenceException("LocalLoadingViewModel.Flow: there are no local game settings");
    auto contentSystem = context->Get<Systems::IContentSystem>();
    if (!contentSystem) throw Engine::NullReferenceException("LocalLoadingViewModel.Flow: there is no content system");

    // 1 to 4. The content model, patched as it is read (before anyone is told it loaded).
    {
        // The modifier captures this view model, and the same object is used to register and to
        // remove it.
        Systems::IContentSystem::ContentModifier patch([this](Content::Model::ContentModel& content) { Patch(content); });
        contentSystem->AddContentModifier(patch);
        // A failure is held back until the modifier has been removed, then thrown again. Otherwise
        // a failed load would leave a modifier registered that points to this view model.
        std::exception_ptr failure;
        try {
            std::optional<std::string> text;
            // Without a model asset the text stays unset, and LoadLocal receives an empty
            // optional.
            if (settings->model) text = settings->model->text();
            Engine::Task<> loading = contentSystem->LoadLocal(std::move(text));
            co_await loading;
        } catch (...) {
            failure = std::current_exception();
        }
        contentSystem->RemoveContentModifier(patch);
        if (failure) std::rethrow_exception(failure);
    }
    auto content = contentSystem->Content();

    // 5. The player.
    auto player = std::make_shared<Model::PlayerModel>();
    player->ChangeName("Local Game Player");
    // The content goes in before the buff amounts, as the lookup below finds only buffs the player
    // already has.
    player->SetContent(content);
    ::PlayerLevelInfo level;
    level.set_level(1);
    level.set_current_level_xp(0);
    level.set_next_level_xp(5);
    player->Update(level);

    // 6. Buff amounts are set, not added.
    for (const auto& entry : settings->buffs) {
        const auto& buffs = player->Buffs()->Value();
        auto found = buffs.find(entry.key);
        // An entry without a buff model counts as missing too.
        if (found == buffs.end() || !found->second) {
            std::string message = "The given key '";
            message += ::Buff_Name(entry.key);
            message += "' was not present in the dictionary.";
            throw Engine::KeyNotFoundException(message);
        }
        ::BuffInfo info;
        info.set_type(entry.key);
        info.set_amount(entry.value);
        found->second->Update(info);
    }

    // 7. The location.
    auto minigame = context->Get<Systems::IMinigame>();
    if (!minigame) throw Engine::NullReferenceException("LocalLoadingViewModel.Flow: there is no minigame context");
    // The location and shooting systems are taken from the minigame's context, not from the game
    // context.
    auto location = minigame->Get<Systems::LocationSystem>();
    if (!location) throw Engine::NullReferenceException("LocalLoadingViewModel.Flow: there is no location system");
    {
        Engine::Task<> loading = location->LoadLocation(settings->locationContent);
        co_await loading;
    }

    // 8. The first weapon.
    if (content->weapons.empty()) throw Engine::InvalidOperationException("Sequence contains no elements");
    // The first entry in the map's order; the check above is needed because an empty map has no
    // first entry to read.
    player->ChangeWeapon(content->weapons.begin()->second);
    auto shooting = minigame->Get<Systems::IShootingSystem>();
    if (!shooting) throw Engine::NullReferenceException("LocalLoadingViewModel.Flow: there is no shooting system");
    {
        Engine::Task<> changing = shooting->Change(player->EquippedWeapon()->Value());
        co_await changing;
    }

    // 9. Avatar and the one lure.
    player->ChangeAvatar(settings->playerAvatar.assetName);
    // The lure id is known to be among the prey here: Patch looks it up during the load and would
    // have ended the flow.
    player->AddLure(settings->equippedLureId, 1);
    player->ChangeLure(settings->equippedLureId);

    // 10. The player goes to the buff system, then to the player system.
    if (auto buffs = context->Get<Systems::IBuffSystem>()) buffs->Load(player);
    // This must come before the screens open, because the main screen's view model throws when the
    // player system has no player.
    if (auto players = context->Get<Systems::IPlayerSystem>()) players->Load(player);

    // 11 and 12.
    {
        Engine::Task<> screens = OpenScreens(context);
        co_await screens;
    }
    (void)self;
}

} // namespace Tarsk::ViewModels
