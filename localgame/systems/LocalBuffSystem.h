#pragma once
// The local buff system: equips, unequips and consumes buffs on the in-memory player only; nothing is
// sent. Consuming and amounts are the shared buff system's (BuffSystemBase). A buff missing from the
// player's dictionary is KeyNotFoundException for every operation, reading its content included; any
// player operation before Load is NullReferenceException.
#include <memory>

#include "game/player/BuffSystemBase.h"

namespace Tarsk::Systems {

class LocalBuffSystem : public BuffSystemBase {
public:
    LocalBuffSystem() : BuffSystemBase("LocalBuffSystem") {}

    // Both complete at once.
    Engine::Task<> Equip(::Buff buff) override;
    Engine::Task<> Unequip(::Buff buff) override;
    // The content's buff record of a buff the player holds.
    std::shared_ptr<const Content::Model::Mocks::BuffContentModel> GetContent(::Buff buff) const override;
};

} // namespace Tarsk::Systems
