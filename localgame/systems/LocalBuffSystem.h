#pragma once
// The local buff system: equips, unequips and consumes buffs on the in-memory player only; nothing is
// sent. A buff missing from the player's dictionary is KeyNotFoundException; any player operation
// before Load is NullReferenceException.
#include <memory>

#include "game/context/System.h"
#include "game/player/IBuffSystem.h"
#include "game/player/IPlayerModel.h"

namespace Tarsk::Systems {

class LocalBuffSystem : public System, public virtual IBuffSystem {
public:
    void Load(std::shared_ptr<Model::IPlayerModel> player) override;
    // Both complete at once.
    Engine::Task<> Equip(::Buff buff) override;
    Engine::Task<> Unequip(::Buff buff) override;
    // One less of each equipped buff (a buff reaching 0 unequips itself).
    void Consume() override;
    std::int32_t GetAmountOfBuff(::Buff buff) const override;
    // The content's buff record (the player must hold the buff); none for a record that is none, KeyNotFoundException for a buff the
    // content does not list.
    std::shared_ptr<const Content::Model::Mocks::BuffContentModel> GetContent(::Buff buff) const override;

private:
    Model::IPlayerModel& Player() const;
    std::shared_ptr<IBuffModel> BuffModel(::Buff buff) const;

    std::shared_ptr<Model::IPlayerModel> player;
};

} // namespace Tarsk::Systems
