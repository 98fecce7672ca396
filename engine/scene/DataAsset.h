#pragma once
// Authored data held as an engine object (settings, options, libraries): a name and the stored fields
// its type declares, loaded from JSON with Fields::FromJsonOverwrite and copied with Instantiate.
//     class ScrollOptions : public Engine::DataAsset {
//     public:
//         float averageVelocity = 1;
//         ENGINE_DERIVED_FIELDS(ScrollOptions, Engine::DataAsset, averageVelocity)
//     };
//     auto options = Engine::DataAsset::Load<ScrollOptions>("ScrollOptions"); // assets/ScrollOptions.json
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace Engine {

namespace detail {
Ref<Object> CachedResource(std::string_view path, const Type& type);
void CacheResource(std::string_view path, const Ref<Object>& object);
std::string ResourceName(std::string_view path);
std::optional<std::string> ResourceText(std::string_view path);
} // namespace detail

class DataAsset : public Object {
public:
    DataAsset() = default;

    // The JSON resource at a path without extension (see engine/app/Resources.h) as a T named after the
    // path's last part; the same object on later loads. None when there is no such resource; a resource
    // that does not fit T throws ArgumentException.
    template <class T>
    static Ref<T> Load(std::string_view path);

    ENGINE_DECLARE_FIELDS(DataAsset)
};

template <class T>
Ref<T> DataAsset::Load(std::string_view path) {
    static_assert(std::is_base_of_v<DataAsset, T>, "DataAsset::Load makes data assets");
    if (auto cached = detail::CachedResource(path, Type::Of<T>())) return cached.template Cast<T>();
    auto text = detail::ResourceText(path);
    if (!text) return {};
    auto asset = Object::Create<T>();
    try {
        Fields::FromJsonOverwrite(*text, *asset);
    } catch (...) {
        DestroyImmediate(asset);
        throw;
    }
    asset->SetName(detail::ResourceName(path));
    detail::CacheResource(path, asset);
    return asset;
}

} // namespace Engine
