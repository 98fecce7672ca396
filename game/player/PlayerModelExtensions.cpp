/*
 * Builds watchers that recompute a display value when one of their player inputs changes. The
 * callbacks hold the player or the context weakly, so they do not keep either alive, and each
 * copes with finding it gone. The watchers read the current state on evaluation instead of storing
 * a copy of it.
 */
#include "game/player/PlayerModelExtensions.h"

#include "game/content/IContentSystem.h"

namespace Tarsk::Model {

std::shared_ptr<ZEV::MVVM::MultiWatcher<std::shared_ptr<IPlayerModel>>>
PlayerModelExtensions::WalletWatcher(const std::shared_ptr<IPlayerModel>& source,
                                     const std::shared_ptr<IContext>&) {
    std::weak_ptr<IPlayerModel> player = source;
    // The result is the same pointer after each change, so value comparison has to be off; with it
    // on, a new balance would look like no change.
    auto watcher = std::make_shared<ZEV::MVVM::MultiWatcher<std::shared_ptr<IPlayerModel>>>(
        [player](const ZEV::MVVM::IMultiWatcherState&) { return player.lock(); }, false);
    watcher->Add(source->SoftCurrency(), "sc")
        .Add(source->HardCurrency(), "hc")
        .Add(source->PreyTokens(), "preyTokens")
        .Add(source->WeaponTokens(), "weaponTokens")
        .Close();
    return watcher;
}

std::shared_ptr<ZEV::MVVM::MultiWatcher<float>>
PlayerModelExtensions::LevelProgressWatcher(const std::shared_ptr<IPlayerModel>& source,
                                            const std::shared_ptr<IContext>&) {
    std::weak_ptr<IPlayerModel> weak = source;
    auto watcher = std::make_shared<ZEV::MVVM::MultiWatcher<float>>(
        [weak](const ZEV::MVVM::IMultiWatcherState&) {
            const auto player = weak.lock();
            // A player that is already gone shows as no progress.
            if (!player) return 0.0f;
            const int next = player->NextLevelXp()->Value();
            if (next == 0) return 1.0f;
            // The casts come before the division: 150 of 200 gives 0.75, where integer division
            // would give 0. The result is not capped, so 250 of 200 gives 1.25.
            return static_cast<float>(player->CurrentLevelXp()->Value()) / static_cast<float>(next);
        },
        false);
    // The level takes no part in the formula, but watching it makes a level change trigger a new
    // evaluation too.
    watcher->Add(source->CurrentLevelXp(), "current_xp")
        .Add(source->NextLevelXp(), "next_xp")
        .Add(source->PlayerLevel(), "level")
        .Close();
    return watcher;
}

std::shared_ptr<PlayerModelExtensions::AvatarIconWatcherType> PlayerModelExtensions::AvatarIconWatcher(
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::optional<std::string>>>& source,
    const std::shared_ptr<IContext>& context) {
    std::weak_ptr<IContext> weak = context;
    return std::make_shared<AvatarIconWatcherType>(
        [weak](const std::optional<std::string>& avatarId) {
            std::string name;
            // The content system is looked up on each evaluation, so one registered after the
            // watcher was made is still found. A failed step leaves the name empty.
            const auto found = weak.lock();
            const auto content = found ? found->Get<Systems::IContentSystem>() : nullptr;
            if (content && avatarId) {
                const auto item = content->GetVanityItemContentModel<
                    ::Tarsk::Content::Model::Vanity::AvatarVanityItemContentModel>(*avatarId);
                if (item && item->icon) name = item->icon->assetName;
            }
            return std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(name);
        },
        source, true);
}

std::shared_ptr<PlayerModelExtensions::AvatarIconWatcherType>
PlayerModelExtensions::AvatarWatcher(const std::shared_ptr<IPlayerModel>& source,
                                     const std::shared_ptr<IContext>& context) {
    return AvatarIconWatcher(source->Avatar(), context);
}

} // namespace Tarsk::Model
