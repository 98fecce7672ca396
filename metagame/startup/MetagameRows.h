#pragma once
// The systems the table's first rows made that its later rows are handed; only the table's two
// sources include this.
#include <memory>

#include "metagame/startup/Metagame.h"

namespace Tarsk {
class IRewardSystem;
}

namespace Tarsk::Systems {

class ConnectionSystem;
class IContentSystem;
class ILockitSystem;
class IWindowSystem;
class LureSystem;
class MetagamePlayerSystem;
class WeaponTraitUnlockedSignal;

struct Metagame::Rows {
    std::shared_ptr<Project::Settings::GameSettings> gameSettings;
    std::shared_ptr<ConnectionSystem> connection;
    std::shared_ptr<IContentSystem> content;
    std::shared_ptr<ILockitSystem> lockit;
    std::shared_ptr<IRewardSystem> rewards;
    std::shared_ptr<LureSystem> lures;
    std::shared_ptr<MetagamePlayerSystem> players;
    std::shared_ptr<IWindowSystem> windows;
    std::shared_ptr<WeaponTraitUnlockedSignal> traitUnlocked;
};

} // namespace Tarsk::Systems
