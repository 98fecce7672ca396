/*
 * Moves enabled agents in a straight line towards their destinations. Enabling an agent adds it to
 * one shared list and disabling removes it; a frame hook walks a copy of that list and calls Step
 * on each agent still enrolled. SetDestination only records a request, which the next Step turns
 * into a path before moving the transform.
 */
#include "engine/navigation/NavigationAgent.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/base/SnapshotBuffer.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Engine {

// The enabled agents in the order they were enabled, stepped once per frame.
struct NavigationSteps {
    std::vector<NavigationAgent*> agents;
    std::vector<NavigationAgent*> spare;

    static NavigationSteps& Get() {
        static NavigationSteps steps;
        return steps;
    }
    // Runs once, on the first Get(), so the hooks are registered a single time; the captured this
    // stays valid because the instance is a function-local static.
    NavigationSteps() {
        Application::AddFrameHook(FramePhase::Update, 50, [this] { Run(); });
        Application::AddResetHook([this] { agents.clear(); });
    }
    void Run() {
        // Copied: an agent's step never changes the list, but a disabled one must not step.
        detail::SnapshotBuffer<NavigationAgent*> run(spare);
        run.items.assign(agents.begin(), agents.end());
        float dt = Time::deltaTime();
        for (NavigationAgent* agent : run.items)
            if (std::find(agents.begin(), agents.end(), agent) != agents.end()) agent->Step(dt);
    }
};

namespace {
constexpr float kArrived = 0.001f;
} // namespace

void NavigationAgent::SetSpeed(float speed) { speed_ = std::isfinite(speed) && speed > 0 ? speed : 0; }

bool NavigationAgent::SetDestination(const Vector3& point) {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("NavigationAgent.SetDestination: the agent '" + name() + "' is not active and enabled");
        return false;
    }
    destination_ = point;
    pathPending_ = true;
    hasPath_ = false;
    arrived_ = false;
    remainingDistance_ = 0;
    return true;
}

void NavigationAgent::OnEnable() { NavigationSteps::Get().agents.push_back(this); }

// destination_ keeps its value, but with the path flags cleared a re-enabled agent stands still
// until SetDestination is called again.
void NavigationAgent::OnDisable() {
    auto& agents = NavigationSteps::Get().agents;
    agents.erase(std::remove(agents.begin(), agents.end(), this), agents.end());
    DropPath();
}

void NavigationAgent::DropPath() {
    pathPending_ = hasPath_ = arrived_ = false;
    remainingDistance_ = 0;
    velocity_ = Vector3::zero();
}

void NavigationAgent::Step(float dt) {
    if (pathPending_) {
        pathPending_ = false;
        hasPath_ = true;
    }
    if (!hasPath_) return;
    Transform& transform = *owner()->transform();
    Vector3 offset = Vector3::up() * baseOffset_;
    Vector3 position = transform.position() - offset;
    Vector3 toTarget = destination_ - position;
    float remaining = toTarget.magnitude();
    float beyond = remaining - stoppingDistance_;
    velocity_ = Vector3::zero();
    // arrived_ latches: an agent moved away afterwards does not walk back until a new
    // SetDestination. Being inside the stopping distance (beyond negative) also counts as arrival.
    // The dt test keeps the velocity division below from dividing by zero.
    if (arrived_ || beyond < kArrived || !(dt > 0)) {
        arrived_ = arrived_ || beyond < kArrived;
        remainingDistance_ = remaining;
        return;
    }
    // Checked again because speed_ is also a stored field, so its value need not have come through
    // SetSpeed.
    float speed = std::isfinite(speed_) && speed_ > 0 ? speed_ : 0;
    // With braking, speed 3.5 and dt 0.1 give 0.35, but with 0.5 left the step is 0.25, then
    // 0.125, halving until less than kArrived remains.
    float step = std::min(speed * dt, autoBraking_ ? beyond / 2 : beyond);
    Vector3 direction = toTarget / remaining;
    Vector3 next = step >= beyond ? destination_ - direction * stoppingDistance_ : position + direction * step;
    velocity_ = (next - position) / dt;
    transform.SetPosition(next + offset);
    if (updateRotation_) {
        // Only the horizontal part is used, so the agent stays upright; a vertical move or a zero
        // step keeps the old facing.
        Vector3 flat(direction.x, 0, direction.z);
        if (flat.sqrMagnitude() > 1e-12f && step > 0) transform.SetRotation(Quaternion::LookRotation(flat));
    }
    remainingDistance_ = (destination_ - next).magnitude();
    if (remainingDistance_ - stoppingDistance_ < kArrived) arrived_ = true;
}

} // namespace Engine

// The stored fields of NavigationAgent's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::NavigationAgent, Behaviour, speed_, stoppingDistance_, baseOffset_, height_,
                             autoBraking_, updateRotation_)
