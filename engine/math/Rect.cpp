/*
 * Moves and resizes a rectangle stored as a minimum corner plus a size, and tests it against
 * points and other rectangles. The maximum edges are derived, so a setter that moves a minimum
 * edge must also correct the size.
 */
#include "engine/math/Rect.h"

namespace Engine {

void Rect::SetXMin(float value) {
    // Read before x_ changes, since xMax() depends on it: x 0, width 10, new minimum 4 gives width
    // 6.
    const float oldMax = xMax();
    x_ = value;
    width_ = oldMax - x_;
}

void Rect::SetYMin(float value) {
    const float oldMax = yMax();
    y_ = value;
    height_ = oldMax - y_;
}

void Rect::SetPosition(const Vector2& value) {
    x_ = value.x;
    y_ = value.y;
}

void Rect::SetSize(const Vector2& value) {
    width_ = value.x;
    height_ = value.y;
}

void Rect::SetCenter(const Vector2& value) {
    x_ = value.x - width_ / 2.0f;
    y_ = value.y - height_ / 2.0f;
}

void Rect::SetMin(const Vector2& value) {
    SetXMin(value.x);
    SetYMin(value.y);
}

void Rect::SetMax(const Vector2& value) {
    SetXMax(value.x);
    SetYMax(value.y);
}

bool Rect::Contains(const Vector2& point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

} // namespace Engine
