#pragma once
// A trail as a list of points. In the LateUpdate phase (frame hook order 100) an enabled, emitting
// trail on an active object appends its world position once it has moved minVertexDistance from its
// last point; points whose age (scaled time) reaches `time` drop off. Nothing is drawn.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace Engine {

class TrailRenderer : public Renderer {
public:
    TrailRenderer();
    ~TrailRenderer() override;

    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float width) { widthMultiplier_ = width; }
    bool emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }

    void Clear() {
        points_.clear();
        head_ = 0;
    }
    int positionCount() const { return static_cast<int>(points_.size() - head_); }
    // An index outside [0, positionCount) is ArgumentOutOfRangeException.
    Vector3 GetPosition(int index) const;

    ENGINE_DECLARE_FIELDS(TrailRenderer)

private:
    friend struct TrailRuntime;
    struct Point {
        Vector3 position;
        double born;
    };
    void Advance(double now);

    float time_ = 5;
    float widthMultiplier_ = 1;
    bool emitting_ = true;
    float minVertexDistance_ = 0.1f;
    std::vector<Point> points_; // [head_, end) are kept (a ring without wrap)
    std::size_t head_ = 0;
};

} // namespace Engine
