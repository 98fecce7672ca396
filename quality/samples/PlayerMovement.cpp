/*
 * Moves and turns the object each frame from keyboard and mouse; the key steps scale with the
 * frame time, so the speed does not depend on the frame rate.
 */
#include "quality/samples/PlayerMovement.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"

using Engine::Input;
using Engine::KeyCode;

void PlayerMovement::Update() {
    const auto t = transform();
    const float step = movementSpeed * Engine::Time::deltaTime();
    if (Input::GetKey(KeyCode::W))
        t->SetPosition(t->position() + t->forward() * step);
    else if (Input::GetKey(KeyCode::S))
        t->SetPosition(t->position() - t->forward() * step);
    const bool a = Input::GetKey(KeyCode::A);
    const bool d = Input::GetKey(KeyCode::D);
    if (a && !d)
        t->SetPosition(t->position() - t->right() * step);
    else if (d && !a)
        t->SetPosition(t->position() + t->right() * step);
    // Not scaled by the frame time: an axis value of 2 turns the object 10 degrees at the default
    // 5.
    t->Rotate(Engine::Vector3::up(), Input::GetAxis("Mouse X") * lookatspeed, Engine::Space::World);
}

// The stored fields of PlayerMovement's types.
ENGINE_DEFINE_DERIVED_FIELDS(::PlayerMovement, Engine::Behaviour, movementSpeed, lookatspeed)
