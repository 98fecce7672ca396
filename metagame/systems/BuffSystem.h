#pragma once
// The online buff system: equipping and unequipping tell the backend (the local flag is set first and
// stays after a failed request), a hunt's start consumes one of each equipped buff locally, and the
// hunt reads a buff's content. A buff missing from the player's dictionary or the content's table is
// KeyNotFoundException; any operation on the player before Load is NullReferenceException.
#include <cstdint>
#include <memory>

#include "engine/scene/Fields.h"
#include "game/context/System.h"
#include "game/player/IBuffSystem.h"
#include "metagame/connection/IConnectionSystem.h"

namespace Tarsk::Systems {

class BuffSystem : public System, public virtual IBuffSystem {
public:
    BuffSystem() = default;

    void Load(std::shared_ptr<Model::IPlayerModel> player) override;
    // Nothing for a buff of which none is owned.
    Engine::Task<> Equip(::Buff buff) override;
    Engine::Task<> Unequip(::Buff buff) override;
    // One less of each equipped buff, in the dictionary's order (a buff reaching 0 unequips itself);
    // nothing is sent.
    void Consume() override;
    std::int32_t GetAmountOfBuff(::Buff buff) const override;
    std::shared_ptr<const Content::Model::Mocks::BuffContentModel> GetContent(::Buff buff) const override;

    // Development grant: adds to the player's amount at once and tells the backend without waiting.
    void Add(::Buff buff, int amount);

    ENGINE_DECLARE_FIELDS(BuffSystem)

protected:
    Engine::Task<> InitImpl() override;

private:
    Model::IPlayerModel& Player() const;
    std::shared_ptr<IBuffModel> BuffModel(::Buff buff) const;
    std::shared_ptr<IConnectionSystem> Connection() const;

    std::shared_ptr<IConnectionSystem> connection;
    std::shared_ptr<Model::IPlayerModel> player;
};

} // namespace Tarsk::Systems
