#pragma once
// The online buff system: equipping and unequipping tell the backend (the local flag is set first and
// stays after a failed request). Consuming, amounts and content are the shared buff system's
// (BuffSystemBase): a hunt's start consumes one of each equipped buff locally, nothing is sent.
#include <cstdint>
#include <memory>

#include "engine/scene/Fields.h"
#include "game/player/BuffSystemBase.h"
#include "metagame/connection/IConnectionSystem.h"

namespace Tarsk::Systems {

class BuffSystem : public BuffSystemBase {
public:
    BuffSystem() : BuffSystemBase("BuffSystem") {}

    // Nothing for a buff of which none is owned.
    Engine::Task<> Equip(::Buff buff) override;
    Engine::Task<> Unequip(::Buff buff) override;

    // Development grant: adds to the player's amount at once and tells the backend without waiting.
    void Add(::Buff buff, int amount);

    ENGINE_DECLARE_FIELDS(BuffSystem)

protected:
    Engine::Task<> InitImpl() override;

private:
    std::shared_ptr<IConnectionSystem> Connection() const;

    std::shared_ptr<IConnectionSystem> connection;
};

} // namespace Tarsk::Systems
