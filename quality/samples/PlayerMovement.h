#pragma once
// The sample scenes' free mover: W and S move along the object's own forward axis, A and D sideways
// (not both at once), and the "Mouse X" axis turns it about the world's vertical axis.
#include "engine/scene/Behaviour.h"

class PlayerMovement : public Engine::Behaviour {
public:
    PlayerMovement() = default;

    float movementSpeed = 10;
    float lookatspeed = 5; // degrees per unit of "Mouse X"

    ENGINE_DECLARE_FIELDS(PlayerMovement)

protected:
    void Update() override;
};
