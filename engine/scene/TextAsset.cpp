/*
 * Loads a text resource by path and moves its text into a new named engine object; a missing
 * resource yields an empty reference, not an exception.
 */
#include "engine/scene/TextAsset.h"

#include "engine/scene/DataAsset.h"

namespace Engine {

Ref<TextAsset> TextAsset::Load(std::string_view path) {
    auto text = detail::ResourceText(path);
    if (!text) return {};
    auto asset = Object::Create<TextAsset>(std::move(*text));
    asset->SetName(detail::ResourceName(path));
    return asset;
}

} // namespace Engine

// The stored fields of TextAsset's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::TextAsset, Object, text_)
