#pragma once
// The player's buffs as the game's systems see them. The metagame and the local game each have a buff
// system of their own behind this interface: Equip and Unequip change the buff model's Equipped flag
// before a hunt; the hunt reads how many of a buff are left and the buff's content.
#include <cstdint>
#include <memory>

#include "engine/base/Exceptions.h"
#include "engine/tasks/Task.h"
#include "game/content/BuffContentModel.h"
#include "game/context/ISystem.h"
#include "game/player/IPlayerModel.h"
#include "messages/MessagesFwd.h"

namespace Tarsk::Systems {

class IBuffSystem : public virtual ISystem {
public:
    // The player model the buffs are read from and written to, given after sign-in.
    virtual void Load(std::shared_ptr<Model::IPlayerModel> player) = 0;
    virtual Engine::Task<> Equip(::Buff buff) = 0;
    virtual Engine::Task<> Unequip(::Buff buff) = 0;
    // Uses up one of each equipped buff when a hunt starts.
    virtual void Consume() = 0;
    virtual std::int32_t GetAmountOfBuff(::Buff buff) const = 0;
    // The buff's content record, none when unknown.
    virtual std::shared_ptr<const Content::Model::Mocks::BuffContentModel> GetContent(::Buff buff) const = 0;
    // The buff's content of kind T: none for an entry that is none, InvalidCastException when it is of
    // another kind.
    template <class T>
    std::shared_ptr<const T> Get(::Buff buff) const {
        auto content = GetContent(buff);
        if (!content) return nullptr;
        auto typed = std::dynamic_pointer_cast<const T>(content);
        if (!typed) throw Engine::InvalidCastException("Specified cast is not valid.");
        return typed;
    }
};

} // namespace Tarsk::Systems
