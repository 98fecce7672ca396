#pragma once
// A sprite: a rectangle of a texture with a pivot, as a record (nothing is drawn).
#include "engine/render/Texture.h"

namespace Engine {

class Sprite : public Object {
public:
    Sprite() = default;
    // pivot in fractions of the rectangle (0, 0 is bottom-left).
    static Ref<Sprite> Create(const Ref<Texture2D>& texture, const Rect& rect, const Vector2& pivot = {0.5f, 0.5f},
                              float pixelsPerUnit = 100);

    Ref<Texture2D> texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    ENGINE_DECLARE_FIELDS(Sprite)

private:
    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100;
};

} // namespace Engine
