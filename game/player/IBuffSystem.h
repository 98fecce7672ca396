#pragma once
// Switches the player's buffs on and off before a hunt. The metagame and the local game each have a
// buff system of their own behind this interface; either changes the buff model's Equipped flag.
#include "engine/tasks/Task.h"
#include "game/context/ISystem.h"
#include "messages/messages.pb.h"

namespace Tarsk::Systems {

class IBuffSystem : public virtual ISystem {
public:
    virtual Engine::Task<> Equip(::Buff buff) = 0;
    virtual Engine::Task<> Unequip(::Buff buff) = 0;
};

} // namespace Tarsk::Systems
