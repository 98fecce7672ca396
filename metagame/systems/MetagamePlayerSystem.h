#pragma once
// The online game's player system: the shared player system with the operations that need the
// backend. Name and avatar change on the local model before the request and stay after a failed one;
// a random name is applied only from the backend's answer. The level follows the backend's level
// notices once a player model is loaded (notices before that are dropped).
#include <memory>
#include <string>

#include "engine/scene/Fields.h"
#include "game/player/PlayerSystem.h"
#include "metagame/connection/IConnectionSystem.h"

namespace Tarsk::Systems {

class MetagamePlayerSystem : public PlayerSystem {
public:
    using PlayerSystem::PlayerSystem;

    Engine::Task<> ChangeName(std::string newName) override;
    Engine::Task<std::string> RandomizeName() override;
    Engine::Task<> ChangeAvatar(std::string newAvatarId) override;
    // Adds the profile window above the current one, without waiting for it.
    void OpenProfile() override;
    // Asks the backend to grant the experience; a failure goes to the unobserved failures.
    void AddXP(int xp);

    ENGINE_DECLARE_FIELDS(MetagamePlayerSystem)

protected:
    Engine::Task<> InitImpl() override;

private:
    std::shared_ptr<IConnectionSystem> Connection() const;

    std::shared_ptr<IConnectionSystem> connection;
};

} // namespace Tarsk::Systems
