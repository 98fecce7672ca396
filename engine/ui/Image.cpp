/*
 * Stores what the image shows and marks only what a change affects; setting an equal value costs
 * no rebuild.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"

namespace Engine {

void Image::SetSprite(const Ref<Sprite>& sprite) {
    if (sprite_ == sprite) return;
    sprite_ = sprite;
    // A sprite change marks everything, while the setters below mark only the vertices.
    SetAllDirty();
}

void Image::SetType(Type type) {
    if (type_ == type) return;
    type_ = type;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before comparing, so 1.5 on a full image changes nothing.
    amount = Mathf::Clamp01(amount);
    if (fillAmount_ == amount) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (preserveAspect_ == value) return;
    preserveAspect_ = value;
    SetVerticesDirty();
}

} // namespace Engine

// The stored fields of Image's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Image, Graphic, sprite_, type_, fillAmount_, preserveAspect_)
