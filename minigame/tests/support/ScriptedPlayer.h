#pragma once
// Test support for whole hunts: a scripted player that plays through the hunt's real input path. Each
// frame it may write a look value into the virtual device (for that frame only: the next frame writes
// (0, 0) again), press or release the shoot and evacuate buttons, and click the radar's respawn
// button; then it steps one frame. What it wrote each frame is kept as the input trace, and a trace
// plays back through the same writer, so a hunt replays from its seed and its trace.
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
#include "engine/scene/Object.h"
#include "engine/scene/Behaviour.h"
#include "game/context/Context.h"
#include "game/context/IContext.h"
#include "game/input/KTVRVirtualDevice.h"
#include "minigame/location/LocationCameraController.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/location/RadarController.h"
#include "minigame/shooting/InputSystem.h"
#include "minigame/shooting/PlayerController.h"
#include "minigame/tests/support/ContextStepper.h"

namespace Tarsk::Minigame::Testing {

// What the player wrote before one frame.
struct TraceFrame {
    Engine::Vector2 look;
    bool shoot = false;
    bool evacuate = false;
    bool respawnClick = false;

    bool operator==(const TraceFrame& other) const {
        // Bit for bit: a replay writes exactly the recorded look.
        return std::memcmp(&look, &other.look, sizeof look) == 0 && shoot == other.shoot &&
               evacuate == other.evacuate && respawnClick == other.respawnClick;
    }
};
using InputTrace = std::vector<TraceFrame>;

class ScriptedPlayer {
public:
    static constexpr float FrameTime = 1.0f / 60;

    // The hunt's context (or one its systems are found through); the systems are looked up when first
    // needed, so the player can be made before the hunt's Init.
    explicit ScriptedPlayer(std::shared_ptr<IContext> context) : context(std::move(context)) {}

    // --- What the coming frame gets (the script's calls) ---

    // A raw look value for the coming frame.
    void Look(Engine::Vector2 value) { next.look = value; }
    // Writes the look that turns the view from where it is now onto the point (rounding and the rig's
    // limits aside, one frame gets there). Gives whether the view was already on it, within `tolerance`
    // units of the point from the view line: then nothing is written.
    bool AimAt(const Engine::Vector3& point, float tolerance = 0.05f) {
        if (DistanceFromView(point) <= tolerance) return true;
        next.look = LookTowards(point);
        return false;
    }
    void HoldShoot(bool held) { next.shoot = held; }
    void HoldEvacuate(bool held) { next.evacuate = held; }
    void ClickRespawn() { next.respawnClick = true; }

    // Writes the coming frame's input, records it, steps one frame; the next frame starts with the look at
    // (0, 0), no click, and the buttons as they are.
    void Step() {
        TraceFrame frame = next;
        next = TraceFrame{};
        next.shoot = frame.shoot;
        next.evacuate = frame.evacuate;
        Write(frame);
        trace.push_back(frame);
        Engine::Application::Step(FrameTime);
    }

    // Plays one recorded frame back: the same writes, then one step.
    void Replay(const TraceFrame& frame) {
        Write(frame);
        trace.push_back(frame);
        Engine::Application::Step(FrameTime);
    }

    const InputTrace& Trace() const { return trace; }

    // --- What the script reads ---

    // The distance of a point from the view line (the camera's position along its forward), behind the
    // camera the distance from the camera.
    float DistanceFromView(const Engine::Vector3& point) {
        auto* camera = Camera();
        if (!camera) return INFINITY;
        Engine::Vector3 to = point - camera->Position();
        float along = Engine::Vector3::Dot(to, camera->Forward());
        if (along <= 0) return to.magnitude();
        return (to - camera->Forward() * along).magnitude();
    }

    Systems::InputSystem* Input() {
        if (!input) input = context->Get<Systems::InputSystem>();
        return input.get();
    }
    Controllers::PlayerController* Rig() {
        if (!rig) rig = context->Get<Controllers::PlayerController>();
        return rig.get();
    }
    Controllers::LocationCameraController* Camera() {
        if (auto location = context->Get<Systems::LocationSystem>()) return location->CameraController.get();
        return nullptr;
    }
    static Controllers::RadarController* Radar() {
        return Engine::Object::FindObjectOfType<Controllers::RadarController>().get();
    }

private:
    static float Signed(float angle) { return angle > 180 ? angle - 360 : angle; }

    // The look value whose degrees (the input system's look maths backwards: width, sensitivity, aim
    // assist, focal length) turn the rig's pitch and yaw to face the point from the camera.
    Engine::Vector2 LookTowards(const Engine::Vector3& point) {
        auto* camera = Camera();
        auto* rigNow = Rig();
        auto* system = Input();
        if (!camera || !rigNow || !system) return {};
        Engine::Vector3 d = (point - camera->Position()).normalized();
        float yaw = Engine::Mathf::Atan2(d.x, d.z) * Engine::Mathf::Rad2Deg;
        float pitch = -Engine::Mathf::Asin(d.y) * Engine::Mathf::Rad2Deg;
        Engine::Vector3 euler = rigNow->LocalRotation().eulerAngles();
        Engine::Vector2 degrees(Engine::Mathf::DeltaAngle(Signed(euler.y), yaw),
                                -Engine::Mathf::DeltaAngle(Signed(euler.x), pitch));
        float width = static_cast<float>(Engine::Screen::currentResolution().width);
        float baseFocal = system->Settings().baseFocalLength;
        float focal = camera->Camera() ? camera->Camera()->focalLength() : baseFocal;
        float fovScale = focal != 0 ? baseFocal / focal : 1.0f;
        float perUnit = system->AimAssistMultiplier * system->Sensitivity * fovScale / width;
        if (perUnit == 0) return {};
        return degrees / perUnit;
    }

    // Writes a frame through the virtual device (only what changed since the last write, and the look
    // back to (0, 0) after a frame that moved it) and clicks the respawn button when asked.
    void Write(const TraceFrame& frame) {
        auto* device = Utils::KTVRVirtualDevice::current();
        if (device != writtenDevice) {
            // A new hunt's device starts released and still.
            written = TraceFrame{};
            writtenDevice = device;
        }
        if (device) {
            if (std::memcmp(&frame.look, &written.look, sizeof frame.look) != 0) Engine::InputSystem::QueueControlEvent(*device->Look(), frame.look);
            if (frame.shoot != written.shoot)
                Engine::InputSystem::QueueControlEvent(*device->Shoot(), frame.shoot ? 1.0f : 0.0f);
            if (frame.evacuate != written.evacuate)
                Engine::InputSystem::QueueControlEvent(*device->Evacuate(), frame.evacuate ? 1.0f : 0.0f);
            written = frame;
        }
        if (frame.respawnClick)
            if (auto* radar = Radar(); radar && radar->respawnButton) radar->respawnButton->Press();
    }

    std::shared_ptr<IContext> context;
    std::shared_ptr<Systems::InputSystem> input;
    std::shared_ptr<Controllers::PlayerController> rig;
    TraceFrame next;
    TraceFrame written;
    Utils::KTVRVirtualDevice* writtenDevice = nullptr;
    InputTrace trace;
};

} // namespace Tarsk::Minigame::Testing
