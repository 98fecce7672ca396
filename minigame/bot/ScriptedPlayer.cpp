/*
 * Turns a script's intentions into queued device events, one frame at a time. The script fills
 * `next`, Step writes it through Write, appends it to the trace and advances the application;
 * Replay does the same with a given frame and leaves `next` alone. Aiming works backwards from the
 * angle still to turn to the look value that produces it, using the camera, the rig and the input
 * settings of the moment.
 */
#include "minigame/bot/ScriptedPlayer.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "game/context/Context.h"
#include "game/context/IContext.h"
#include "game/input/KTVRVirtualDevice.h"
#include "minigame/location/LocationCameraController.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/location/RadarController.h"
#include "minigame/shooting/InputSystem.h"
#include "minigame/shooting/PlayerController.h"

namespace Tarsk::Minigame::Bot {

namespace {

// Maps 0 to 360 onto -180 to 180: 350 becomes -10, and 180 stays 180.
float Signed(float angle) {
    return angle > 180 ? angle - 360 : angle;
}

} // namespace

bool TraceFrame::operator==(const TraceFrame& other) const {
    // Comparing bytes makes 0.0 and -0.0 differ, which a float comparison would call equal.
    return std::memcmp(&look, &other.look, sizeof look) == 0 && shoot == other.shoot &&
           evacuate == other.evacuate && respawnClick == other.respawnClick;
}

ScriptedPlayer::ScriptedPlayer(std::shared_ptr<IContext> context) : context(std::move(context)) {}

bool ScriptedPlayer::AimAt(const Engine::Vector3& point, float tolerance) {
    if (DistanceFromView(point) <= tolerance) return true;
    next.look = LookTowards(point);
    return false;
}

bool ScriptedPlayer::Track(const Engine::Vector3& point, float tolerance) {
    // Measured before the new look is applied, so the result describes the view as it is now, not
    // after the turn.
    const bool on = DistanceFromView(point) <= tolerance;
    next.look = LookTowards(point);
    return on;
}

void ScriptedPlayer::Step() {
    TraceFrame frame = next;
    next = TraceFrame{};
    // The buttons carry over until released, while the look and the respawn click last one frame.
    next.shoot = frame.shoot;
    next.evacuate = frame.evacuate;
    Write(frame);
    trace.push_back(frame);
    locationFound = false;
    Engine::Application::Step(FrameTime);
}

void ScriptedPlayer::Replay(const TraceFrame& frame) {
    Write(frame);
    trace.push_back(frame);
    locationFound = false;
    Engine::Application::Step(FrameTime);
}

float ScriptedPlayer::DistanceFromView(const Engine::Vector3& point) {
    auto* camera = Camera();
    // Without a camera the distance exceeds every finite tolerance, so nothing counts as on
    // target.
    if (!camera) return INFINITY;
    Engine::Vector3 to = point - camera->Position();
    float along = Engine::Vector3::Dot(to, camera->Forward());
    // With the camera at the origin facing +z, the point (3, 0, 4) is 3 from the view line, while
    // (3, 0, -4) lies behind and gives the full distance, 5.
    if (along <= 0) return to.magnitude();
    return (to - camera->Forward() * along).magnitude();
}

Systems::InputSystem* ScriptedPlayer::Input() {
    // A failed look-up leaves the pointer null and is tried again on the next call; a found system
    // is kept from then on.
    if (!input) input = context->Get<Systems::InputSystem>();
    return input.get();
}

Controllers::PlayerController* ScriptedPlayer::Rig() {
    if (!rig) rig = context->Get<Controllers::PlayerController>();
    return rig.get();
}

Controllers::LocationCameraController* ScriptedPlayer::Camera() {
    // Asked several times a frame: the system is read through its pointer while the weak handle says
    // it lives, without locking (two atomic count changes).
    if (!locationFound || location.expired()) {
        auto found = context->Get<Systems::LocationSystem>();
        location = found;
        locationSystem = found.get();
        locationFound = true;
    }
    return !location.expired() ? locationSystem->CameraController.get() : nullptr;
}

Controllers::RadarController* ScriptedPlayer::Radar() {
    return Engine::Object::FindObjectOfType<Controllers::RadarController>().get();
}

Engine::Vector2 ScriptedPlayer::LookTowards(const Engine::Vector3& point) {
    auto* camera = Camera();
    auto* rigNow = Rig();
    auto* system = Input();
    if (!camera || !rigNow || !system) return {};
    Engine::Vector3 d = (point - camera->Position()).normalized();
    float yaw = Engine::Mathf::Atan2(d.x, d.z) * Engine::Mathf::Rad2Deg;
    float pitch = -Engine::Mathf::Asin(d.y) * Engine::Mathf::Rad2Deg;
    Engine::Vector3 euler = rigNow->LocalRotation().eulerAngles();
    // Takes the short way round: from a rig yaw of 350, read as -10, to a target of 20 the turn is
    // 30 degrees, not -330.
    Engine::Vector2 degrees(Engine::Mathf::DeltaAngle(Signed(euler.y), yaw),
                            -Engine::Mathf::DeltaAngle(Signed(euler.x), pitch));
    float width = static_cast<float>(Engine::Screen::currentResolution().width);
    float baseFocal = system->Settings().baseFocalLength;
    float focal = camera->Camera() ? camera->Camera()->focalLength() : baseFocal;
    float fovScale = focal != 0 ? baseFocal / focal : 1.0f;
    // Degrees turned per unit of look. At 0.1 degrees per unit, a turn of 30 degrees needs a look
    // of 300.
    float perUnit = system->AimAssistMultiplier * system->Sensitivity * fovScale / width;
    if (perUnit == 0) return {};
    return degrees / perUnit;
}

void ScriptedPlayer::Write(const TraceFrame& frame) {
    auto* device = Utils::KTVRVirtualDevice::current();
    if (device != writtenDevice) {
        // A new hunt's device starts released and still.
        written = TraceFrame{};
        writtenDevice = device;
    }
    if (device) {
        // An unchanged value queues no event, so a look repeated in two frames is sent once, and
        // the zero after a look is sent because it differs.
        if (std::memcmp(&frame.look, &written.look, sizeof frame.look) != 0)
            Engine::InputSystem::QueueControlEvent(*device->Look(), frame.look);
        if (frame.shoot != written.shoot)
            Engine::InputSystem::QueueControlEvent(*device->Shoot(), frame.shoot ? 1.0f : 0.0f);
        if (frame.evacuate != written.evacuate)
            Engine::InputSystem::QueueControlEvent(*device->Evacuate(), frame.evacuate ? 1.0f : 0.0f);
        written = frame;
    }
    // Outside the device check, so a click also works while there is no virtual device.
    if (frame.respawnClick)
        if (auto* radar = Radar(); radar && radar->respawnButton) radar->respawnButton->Press();
}

} // namespace Tarsk::Minigame::Bot
