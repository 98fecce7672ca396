#include "engine/effects/TrailRenderer.h"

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
    TrailRuntime() {
        Application::AddFrameHook(FramePhase::LateUpdate, 100, [this] { Step(); });
    }
    void Step() {
        const double now = Time::timeAsDouble();
        for (TrailRenderer* trail : trails)
            trail->Advance(now);
    }
    std::vector<TrailRenderer*> trails;
};

namespace {
constexpr double kSlack = 1e-6;
}

TrailRenderer::TrailRenderer() {
    TrailRuntime::Get().trails.push_back(this);
}
TrailRenderer::~TrailRenderer() {
    std::erase(TrailRuntime::Get().trails, this);
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) throw ArgumentOutOfRangeException("index");
    return points_[head_ + static_cast<std::size_t>(index)].position;
}

void TrailRenderer::Advance(double now) {
    if (IsDestroyed() || !owner()) return;
    const double limit = now - (time_ - kSlack);
    while (head_ < points_.size() && points_[head_].born <= limit)
        ++head_;
    // Dropped points are removed in bulk, so a frame moves no memory most of the time.
    if (head_ == points_.size()) {
        points_.clear();
        head_ = 0;
    } else if (head_ >= 256 && head_ * 2 >= points_.size()) {
        points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
    if (!enabled() || !emitting_ || !detail::SceneRuntime::EffectivelyActive(owner())) return;
    const Vector3 position = owner()->transform()->position();
    if (head_ < points_.size()) {
        const Vector3 d = position - points_.back().position;
        const float min = minVertexDistance_;
        if (d.x * d.x + d.y * d.y + d.z * d.z < min * min) return;
    }
    points_.push_back({position, now});
}

} // namespace Engine

// The stored fields of TrailRenderer's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::TrailRenderer, Renderer, time_, widthMultiplier_, emitting_, minVertexDistance_)
