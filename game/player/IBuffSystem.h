#pragma once
// The player's buffs as the game's systems see them. The metagame and the local game each have a buff
// system of their own behind this interface: Equip and Unequip change the buff model's Equipped flag
// before a hunt; the hunt reads how many of a buff are left and the buff's content.
#include <cstdint>
#include <memory>

#include "engine/tasks/Task.h"
#include "game/content/BuffContentModel.h"
#include "game/context/ISystem.h"
#include "messages/messages.pb.h"

namespace Tarsk::Systems {

class IBuffSystem : public virtual ISystem {
public:
    virtual Engine::Task<> Equip(::Buff buff) = 0;
    virtual Engine::Task<> Unequip(::Buff buff) = 0;
    virtual std::int32_t GetAmountOfBuff(::Buff buff) const = 0;
    // The buff's content record, none when unknown.
    virtual std::shared_ptr<const Content::Model::Mocks::BuffContentModel> GetContent(::Buff buff) const = 0;
    // The buff's content of kind T, none when it is of another kind.
    template <class T>
    std::shared_ptr<const T> Get(::Buff buff) const {
        return std::dynamic_pointer_cast<const T>(GetContent(buff));
    }
};

} // namespace Tarsk::Systems
