/*
 * Keeps loaded assets by path and type for DataAsset::Load, which asks the cache first, then reads
 * the text, and caches the asset once it has been filled.
 */
#include "engine/scene/DataAsset.h"

#include <map>

#include "engine/app/Resources.h"

namespace Engine::detail {

namespace {
// A multimap, since one path can be loaded as several types, each with its own object.
std::multimap<std::string, Ref<Object>, std::less<>>& Cache() {
    static std::multimap<std::string, Ref<Object>, std::less<>> cache;
    return cache;
}
} // namespace

Ref<Object> CachedResource(std::string_view path, const Type& type) {
    auto [first, last] = Cache().equal_range(path);
    // The type must match exactly: an asset cached as a derived type is not returned for its base.
    for (auto it = first; it != last; ++it)
        if (it->second && it->second->GetType() == type) return it->second;
    return {};
}

void CacheResource(std::string_view path, const Ref<Object>& object) {
    std::erase_if(Cache(), [](const auto& entry) { return !entry.second; }); // the test reset destroys them
    Cache().emplace(std::string(path), object);
}

// "ui/Scroll" gives "Scroll"; a path without a slash is the name itself.
std::string ResourceName(std::string_view path) {
    auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::optional<std::string> ResourceText(std::string_view path) { return Resources::LoadText(path); }

} // namespace Engine::detail

// The stored fields of DataAsset's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::DataAsset, Object)
