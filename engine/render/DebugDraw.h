#pragma once
// Debug lines, rays and gizmos as records: nothing is drawn. A shape stays recorded for its duration
// of scaled time (a duration of 0: the frame it was drawn in); tests read the live ones.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct DebugShape {
    enum class Kind { Line, Sphere };
    Kind kind = Kind::Line;
    Vector3 start;
    Vector3 end; // a sphere's centre is its start
    float radius = 0;
    Color color;
    bool gizmo = false;
    double expiresAt = 0; // scaled time; unused for one-frame shapes
    int frame = 0;
    float duration = 0;
};

class DebugDraw {
public:
    static void Line(const Vector3& start, const Vector3& end, const Color& color = Color::white(), float duration = 0);
    static void Ray(const Vector3& start, const Vector3& direction, const Color& color = Color::white(),
                    float duration = 0);
    // The shapes still live, in the order they were drawn.
    static std::vector<DebugShape> Recorded();

private:
    friend class Gizmos;
    static void Record(DebugShape shape);
};

// Drawing for the gizmo pass (Behaviour::RunGizmosPass); each shape lasts the frame it was drawn in.
class Gizmos {
public:
    static Color color();
    static void SetColor(const Color& color);
    static void DrawLine(const Vector3& from, const Vector3& to);
    static void DrawSphere(const Vector3& center, float radius);
};

} // namespace Engine
