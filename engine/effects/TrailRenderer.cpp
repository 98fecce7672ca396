#include "engine/effects/TrailRenderer.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Engine {

// Every trail that exists; trails register themselves when made, so templates and copies need no hook.
struct TrailRuntime {
    static TrailRuntime& Get() {
        static TrailRuntime* runtime = new TrailRuntime(); // lives for the process: hooks point at it
        return *runtime;
    }
    TrailRuntime() { Application::AddFrameHook(FramePhase::LateUpdate, 100, [this] { Step(); }); }
    void Step() {
        const double now = Time::timeAsDouble();
        for (TrailRenderer* trail : trails) trail->Advance(now);
    }
    std::vector<TrailRenderer*> trails;
};

namespace {
constexpr double kSlack = 1e-6;
}

TrailRenderer::TrailRenderer() { TrailRuntime::Get().trails.push_back(this); }
TrailRenderer::~TrailRenderer() { std::erase(TrailRuntime::Get().trails, this); }

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) throw ArgumentOutOfRangeException("index");
    return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::Advance(double now) {
    if (IsDestroyed() || !owner()) return;
    const double lifetime = time_;
    auto expired = std::find_if(points_.begin(), points_.end(),
                                [&](const Point& p) { return now - p.born < lifetime - kSlack; });
    points_.erase(points_.begin(), expired);
    if (!enabled() || !emitting_ || !detail::SceneRuntime::EffectivelyActive(owner())) return;
    const Vector3 position = owner()->transform()->position();
    if (!points_.empty() && Vector3::Distance(points_.back().position, position) < minVertexDistance_) return;
    points_.push_back({position, now});
}

} // namespace Engine
