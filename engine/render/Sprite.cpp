/*
 * Builds a sprite by making a default object and then overwriting its four stored fields with the
 * arguments as given, a none texture included.
 */
#include "engine/render/Sprite.h"

namespace Engine {

Ref<Sprite> Sprite::Create(const Ref<Texture2D>& texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit) {
    auto sprite = Object::Create<Sprite>();
    sprite->texture_ = texture;
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    return sprite;
}

} // namespace Engine

// The stored fields of Sprite's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Sprite, Object, texture_, rect_, pivot_, pixelsPerUnit_)
