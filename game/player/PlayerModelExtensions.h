#pragma once
#include <memory>
#include <optional>
#include <string>

#include "game/context/IContext.h"
#include "game/player/IPlayerModel.h"
#include "mvvm/mvvm/MultiWatcher.h"
#include "mvvm/mvvm/ObservableValueWatcher.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::Model {

// Watchers that screens bind to the player model. The multi watchers come closed, with value
// comparison off; the caller switches them on.
class PlayerModelExtensions {
public:
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::NameSpriteSource>;
    using AvatarIconWatcherType = ZEV::MVVM::ObservableValueWatcher<std::optional<std::string>, SpriteSource>;

    // The player model itself, on a change of either wallet and when a token is added or replaced
    // (not when a held token's amount changes).
    static std::shared_ptr<ZEV::MVVM::MultiWatcher<std::shared_ptr<IPlayerModel>>>
    WalletWatcher(const std::shared_ptr<IPlayerModel>& source, const std::shared_ptr<IContext>& context);
    // Current level xp over next level xp; 1 when the next level needs no xp, so no infinity or NaN
    // reaches a progress bar.
    static std::shared_ptr<ZEV::MVVM::MultiWatcher<float>>
    LevelProgressWatcher(const std::shared_ptr<IPlayerModel>& source,
                         const std::shared_ptr<IContext>& context);
    // Always a sprite source, empty when the avatar item or its icon is missing.
    static std::shared_ptr<AvatarIconWatcherType>
    AvatarIconWatcher(const std::shared_ptr<ZEV::MVVM::IObservableValue<std::optional<std::string>>>& source,
                      const std::shared_ptr<IContext>& context);
    static std::shared_ptr<AvatarIconWatcherType> AvatarWatcher(const std::shared_ptr<IPlayerModel>& source,
                                                                const std::shared_ptr<IContext>& context);
};

} // namespace Tarsk::Model
