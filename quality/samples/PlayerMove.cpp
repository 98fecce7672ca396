/*
 * Moves the object in three steps per frame: horizontal velocity eased towards the input, rotation
 * eased towards that velocity, then the jump's height. Both easings use Damp, which makes them
 * depend on elapsed time and not on the frame rate. Keys are read last, so a jump started by Space
 * first moves the object in the next frame.
 */
#include "quality/samples/PlayerMove.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

using Engine::Quaternion;
using Engine::Vector3;

namespace {
constexpr float kEpsilon = 0.0001f;
// The natural logarithm of 100: e^-4.60517 is 0.01, which leaves 1 % of a difference after one
// full damping time.
constexpr float kLn100 = 4.60517f;
} // namespace

float PlayerMove::Damp(float difference, float dampTime, float deltaTime) {
    // Also keeps a zero dampTime out of the division below.
    if (dampTime < kEpsilon || std::fabs(difference) < kEpsilon) return difference;
    if (deltaTime < kEpsilon) return 0;
    // With dampTime 0.5 and deltaTime 0.1 the exponent is about -0.92, so some 60 % of the
    // difference is covered.
    return difference * (1 - std::exp(-kLn100 * deltaTime / dampTime));
}

Vector3 PlayerMove::Damp(const Vector3& difference, float dampTime, float deltaTime) {
    return Vector3(Damp(difference.x, dampTime, deltaTime), Damp(difference.y, dampTime, deltaTime),
                   Damp(difference.z, dampTime, deltaTime));
}

void PlayerMove::OnEnable() {
    m_currentJumpSpeed = 0;
    // The height at enabling is the floor that jumps land on.
    m_restY = transform()->position().y;
    // Removed first so that enabling again does not bind Jump twice and double its speed.
    SpaceAction.Remove(this, &PlayerMove::Jump);
    SpaceAction.Add(this, &PlayerMove::Jump);
}

// Half the air time at a gravity of 10: JumpTime 1 gives speed 5, which takes 0.5 s up and 0.5 s
// down. It adds to the current speed, so a press in mid-air lifts further.
void PlayerMove::Jump() { m_currentJumpSpeed += 10 * JumpTime * 0.5f; }

void PlayerMove::Update() {
    const auto t = transform();
    Vector3 fwd;
    switch (InputForward) {
    case ForwardMode::Camera:
        if (const auto camera = Engine::Camera::main()) fwd = camera->transform()->forward();
        break;
    case ForwardMode::Player: fwd = t->forward(); break;
    case ForwardMode::World: fwd = Vector3::forward(); break;
    }
    // Flattened so that a tilted camera doesn't push the player up or down; a nearly vertical
    // direction leaves no heading and ends the frame below.
    fwd.y = 0;
    fwd = fwd.normalized();
    if (fwd.sqrMagnitude() < 0.01f) return;

    const float dt = Engine::Time::deltaTime();
    const Vector3 input = Quaternion::LookRotation(fwd, Vector3::up()) *
                          Vector3(Engine::Input::GetAxis("Horizontal"), 0, Engine::Input::GetAxis("Vertical"));

    m_currentVleocity = m_currentVleocity + Damp(input * Speed - m_currentVleocity, VelocityDamping, dt);
    t->SetPosition(t->position() + m_currentVleocity * dt);

    if (RotatePlayer && m_currentVleocity.sqrMagnitude() > 0.01f) {
        // In Player mode forward comes from the rotation itself, so facing a backward velocity
        // would turn the player round and reverse the input's meaning; the negated velocity keeps
        // it facing ahead.
        const bool backwards = InputForward == ForwardMode::Player && Vector3::Dot(fwd, m_currentVleocity) < 0;
        const Quaternion target = Quaternion::LookRotation(backwards ? m_currentVleocity * -1.0f : m_currentVleocity);
        // Damp of 1 yields the fraction of the turn to make in this frame.
        t->SetRotation(Quaternion::Slerp(t->rotation(), target, Damp(1, VelocityDamping, dt)));
    }

    Vector3 p = t->position();
    // A jump runs until it lands: a speed that reaches exactly 0 at the top must not hold it there.
    if (m_currentJumpSpeed != 0 || p.y > m_restY) m_currentJumpSpeed -= 10 * dt;
    p.y += m_currentJumpSpeed * dt;
    if (p.y < m_restY) {
        p.y = m_restY;
        m_currentJumpSpeed = 0;
    }
    t->SetPosition(p);

    if (Engine::Input::GetKeyDown(Engine::KeyCode::Space)) SpaceAction.Invoke();
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Return)) EnterAction.Invoke();
}

// The stored fields of PlayerMove's types.
ENGINE_DEFINE_DERIVED_FIELDS(::PlayerMove, Engine::Behaviour, Speed, VelocityDamping, JumpTime, InputForward,
                             RotatePlayer)
