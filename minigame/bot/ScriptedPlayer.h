#pragma once
// A bot's hands for whole hunts: a scripted player that plays through the hunt's real input path. Each
// frame it may write a look value into the virtual device (for that frame only: the next frame writes
// (0, 0) again), press or release the shoot and evacuate buttons, and click the radar's respawn
// button; then it steps one frame. What it wrote each frame is kept as the input trace, and a trace
// plays back through the same writer, so a hunt replays from its seed and its trace.
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/context/IContext.h"

namespace Tarsk::Controllers {
class LocationCameraController;
class PlayerController;
class RadarController;
} // namespace Tarsk::Controllers

namespace Tarsk::Systems {
class InputSystem;
class LocationSystem;
} // namespace Tarsk::Systems

namespace Tarsk::Utils {
class KTVRVirtualDevice;
} // namespace Tarsk::Utils

namespace Tarsk::Minigame::Bot {

// What the player wrote before one frame.
struct TraceFrame {
    Engine::Vector2 look;
    bool shoot = false;
    bool evacuate = false;
    bool respawnClick = false;

    // Bit for bit: a replay writes exactly the recorded look.
    bool operator==(const TraceFrame& other) const;
};
using InputTrace = std::vector<TraceFrame>;

class ScriptedPlayer {
public:
    static constexpr float FrameTime = 1.0f / 60;

    // The hunt's context (or one its systems are found through); the systems are looked up when first
    // needed, so the player can be made before the hunt's Init.
    explicit ScriptedPlayer(std::shared_ptr<IContext> context);

    // --- What the coming frame gets (the script's calls) ---

    // A raw look value for the coming frame.
    void Look(Engine::Vector2 value) { next.look = value; }
    // Writes the look that turns the view from where it is now onto the point (rounding and the rig's
    // limits aside, one frame gets there). Gives whether the view was already on it, within `tolerance`
    // units of the point from the view line: then nothing is written.
    bool AimAt(const Engine::Vector3& point, float tolerance = 0.05f);
    // Keeps the view on a point as a player whose finger stays on the screen: writes the look that turns
    // the view onto it in every frame, also when it is already there. A frame without a look lets a touch
    // view coast on by the last look (without inertia it never stops), which AimAt leaves to happen, so a
    // shot held after AimAt went off where the coast took the view. Gives whether the view is on the
    // point now, within `tolerance` units of it from the view line.
    bool Track(const Engine::Vector3& point, float tolerance = 0.05f);
    void HoldShoot(bool held) { next.shoot = held; }
    void HoldEvacuate(bool held) { next.evacuate = held; }
    void ClickRespawn() { next.respawnClick = true; }

    // Writes the coming frame's input, records it, steps one frame; the next frame starts with the look at
    // (0, 0), no click, and the buttons as they are.
    void Step();

    // Plays one recorded frame back: the same writes, then one step.
    void Replay(const TraceFrame& frame);

    const InputTrace& Trace() const { return trace; }

    // --- What the script reads ---

    // The distance of a point from the view line (the camera's position along its forward), behind the
    // camera the distance from the camera.
    float DistanceFromView(const Engine::Vector3& point);

    Systems::InputSystem* Input();
    Controllers::PlayerController* Rig();
    Controllers::LocationCameraController* Camera();
    static Controllers::RadarController* Radar();

private:
    // The look value whose degrees (the input system's look maths backwards: width, sensitivity, aim
    // assist, focal length) turn the rig's pitch and yaw to face the point from the camera.
    Engine::Vector2 LookTowards(const Engine::Vector3& point);

    // Writes a frame through the virtual device (only what changed since the last write, and the look
    // back to (0, 0) after a frame that moved it) and clicks the respawn button when asked.
    void Write(const TraceFrame& frame);

    std::shared_ptr<IContext> context;
    std::shared_ptr<Systems::InputSystem> input;
    std::shared_ptr<Controllers::PlayerController> rig;
    // The location system as found in the current frame (the bot asks several times a frame, and the
    // look-up searches the nested contexts); found again after each step.
    std::weak_ptr<Systems::LocationSystem> location;
    Systems::LocationSystem* locationSystem = nullptr; // valid while `location` has not expired
    bool locationFound = false;
    TraceFrame next;
    TraceFrame written;
    Utils::KTVRVirtualDevice* writtenDevice = nullptr;
    InputTrace trace;
};

} // namespace Tarsk::Minigame::Bot
