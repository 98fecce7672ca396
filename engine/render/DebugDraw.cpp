/*
 * Keeps debug lines, rays and gizmo shapes in one process-wide list, next to the current gizmo
 * colour. The drawing calls all end in Record, which drops expired shapes and stamps the new one
 * with its frame and expiry. Recorded copies out the live shapes and leaves the list as it is.
 */
#include "engine/render/DebugDraw.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
struct Records {
    std::vector<DebugShape> shapes;
    Color gizmoColor = Color::white();
    static Records& Get() {
        static Records records;
        return records;
    }
    // Runs once, when the static is first used, so the hook is added a single time and the
    // captured pointer stays good.
    Records() {
        Application::AddResetHook([this] {
            shapes.clear();
            gizmoColor = Color::white();
        });
    }
};

// Frame deltas summed in floating point may fall a hair short of the expiry; that counts as reached.
bool Live(const DebugShape& s) {
    // A shape of duration 1 expiring at 5 has a slack of 0.000002, so it already counts as expired
    // at 4.999999.
    double slack = 1e-6 * (1.0 + s.duration);
    return s.duration > 0 ? Time::timeAsDouble() < s.expiresAt - slack : s.frame == Time::frameCount();
}
} // namespace

void DebugDraw::Record(DebugShape shape) {
    auto& shapes = Records::Get().shapes;
    // Without this, one-frame shapes would pile up for as long as something keeps drawing.
    std::erase_if(shapes, [](const DebugShape& s) { return !Live(s); });
    shape.frame = Time::frameCount();
    shape.expiresAt = Time::timeAsDouble() + shape.duration;
    shapes.push_back(shape);
}

void DebugDraw::Line(const Vector3& start, const Vector3& end, const Color& color, float duration) {
    DebugShape shape;
    shape.start = start;
    shape.end = end;
    shape.color = color;
    shape.duration = duration;
    Record(shape);
}

void DebugDraw::Ray(const Vector3& start, const Vector3& direction, const Color& color, float duration) {
    Line(start, start + direction, color, duration);
}

std::vector<DebugShape> DebugDraw::Recorded() {
    std::vector<DebugShape> live;
    for (const DebugShape& s : Records::Get().shapes)
        if (Live(s)) live.push_back(s);
    return live;
}

Color Gizmos::color() { return Records::Get().gizmoColor; }
void Gizmos::SetColor(const Color& color) { Records::Get().gizmoColor = color; }

void Gizmos::DrawLine(const Vector3& from, const Vector3& to) {
    DebugShape shape;
    shape.start = from;
    shape.end = to;
    // The colour is copied into the shape, so a later SetColor does not recolour it.
    shape.color = color();
    shape.gizmo = true;
    DebugDraw::Record(shape);
}

void Gizmos::DrawSphere(const Vector3& center, float radius) {
    DebugShape shape;
    shape.kind = DebugShape::Kind::Sphere;
    shape.start = shape.end = center;
    shape.radius = radius;
    shape.color = color();
    shape.gizmo = true;
    DebugDraw::Record(shape);
}

} // namespace Engine
