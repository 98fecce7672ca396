#pragma once
// Axis-aligned 2-D rectangle by position (its minimum corner) and size. == is exact.
#include "engine/math/Vector2.h"

namespace Engine {

class Rect {
public:
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : x_(x), y_(y), width_(width), height_(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x_(position.x), y_(position.y), width_(size.x), height_(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float x() const { return x_; }
    constexpr float y() const { return y_; }
    constexpr float width() const { return width_; }
    constexpr float height() const { return height_; }
    void SetX(float value) { x_ = value; }
    void SetY(float value) { y_ = value; }
    void SetWidth(float value) { width_ = value; }
    void SetHeight(float value) { height_ = value; }

    // Setting one edge keeps the opposite edge where it is.
    constexpr float xMin() const { return x_; }
    constexpr float yMin() const { return y_; }
    constexpr float xMax() const { return x_ + width_; }
    constexpr float yMax() const { return y_ + height_; }
    void SetXMin(float value);
    void SetYMin(float value);
    void SetXMax(float value) { width_ = value - x_; }
    void SetYMax(float value) { height_ = value - y_; }

    constexpr Vector2 position() const { return {x_, y_}; }
    constexpr Vector2 size() const { return {width_, height_}; }
    constexpr Vector2 center() const { return {x_ + width_ / 2.0f, y_ + height_ / 2.0f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    void SetPosition(const Vector2& value);
    void SetSize(const Vector2& value);
    // Moves the rectangle, keeping its size.
    void SetCenter(const Vector2& value);
    void SetMin(const Vector2& value);
    void SetMax(const Vector2& value);

    // The minimum edges are inside, the maximum edges outside.
    bool Contains(const Vector2& point) const;
    // True when the interiors intersect; rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const;

    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x_ == b.x_ && a.y_ == b.y_ && a.width_ == b.width_ && a.height_ == b.height_;
    }
    friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

private:
    float x_ = 0;
    float y_ = 0;
    float width_ = 0;
    float height_ = 0;
};

} // namespace Engine
