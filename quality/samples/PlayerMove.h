#pragma once
// The sample scenes' character mover: the "Horizontal" and "Vertical" axes move the object relative
// to a forward direction (the main camera's, its own or the world's), with damped velocity, turning
// it towards where it goes; SpaceAction (bound to Jump) and EnterAction fire on Space and Return.
#include "engine/base/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class PlayerMove : public Engine::Behaviour {
public:
    enum class ForwardMode { Camera, Player, World };

    PlayerMove() = default;

    float Speed = 5;
    float VelocityDamping = 0.5f;
    float JumpTime = 1;
    ForwardMode InputForward = ForwardMode::Camera;
    bool RotatePlayer = true;
    Engine::Event<> SpaceAction;
    Engine::Event<> EnterAction;

    void Jump();

    // The part of a difference covered in one frame by a damped step whose damping time covers 99 %
    // of it: difference * (1 - e^(-ln 100 * deltaTime / dampTime)). A damping time or a difference
    // below 0.0001 is taken whole; a frame time below 0.0001 takes nothing.
    static float Damp(float difference, float dampTime, float deltaTime);
    static Engine::Vector3 Damp(const Engine::Vector3& difference, float dampTime, float deltaTime);

    Engine::Vector3 currentVelocity() const { return m_currentVleocity; }
    float currentJumpSpeed() const { return m_currentJumpSpeed; }

    ENGINE_DECLARE_FIELDS(PlayerMove)

protected:
    void OnEnable() override;
    void Update() override;

private:
    Engine::Vector3 m_currentVleocity;
    float m_currentJumpSpeed = 0;
    float m_restY = 0;
};
