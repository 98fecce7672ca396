#pragma once
// A graphic that shows a sprite, whole or partly filled (fillAmount, for the filled type).
#include "engine/ui/Graphic.h"
#include "engine/render/Sprite.h"

namespace Engine {

class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

    Image() = default;

    Ref<Sprite> sprite() const { return sprite_; }
    void SetSprite(const Ref<Sprite>& sprite);
    Type type() const { return type_; }
    void SetType(Type type);
    // Clamped to 0..1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value);

    ENGINE_DECLARE_FIELDS(Image)

private:
    Ref<Sprite> sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

} // namespace Engine
