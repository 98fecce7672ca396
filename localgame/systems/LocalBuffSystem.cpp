/*
 * Sets the equipped flag directly on the player's buff model, with no work left to wait for.
 */
#include "localgame/systems/LocalBuffSystem.h"

namespace Tarsk::Systems {

Engine::Task<> LocalBuffSystem::Equip(::Buff buff) {
    BuffModel(buff)->SetEquipped(true);
    return Engine::Task<>::CompletedTask();
}

Engine::Task<> LocalBuffSystem::Unequip(::Buff buff) {
    BuffModel(buff)->SetEquipped(false);
    return Engine::Task<>::CompletedTask();
}

std::shared_ptr<const Content::Model::Mocks::BuffContentModel> LocalBuffSystem::GetContent(::Buff buff) const {
    // The result is dropped: the lookup is made for its exception when the player lacks the buff.
    BuffModel(buff);
    return BuffSystemBase::GetContent(buff);
}

} // namespace Tarsk::Systems
