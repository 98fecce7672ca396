#pragma once
// Assets and texts packed with the application, by path without extension under the assets root. A
// path that leaves the root throws ArgumentException, as Engine::Resources does.
#include <optional>
#include <string>
#include <type_traits>

#include "engine/scene/DataAsset.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TextAsset.h"
#include "game/context/ISystem.h"

namespace Tarsk::Systems {

class IResourceSystem : public virtual ISystem {
public:
    // The asset at the path (a TextAsset: the packed resources are texts), or none.
    virtual Engine::Ref<Engine::Object> Load(const std::string& path) = 0;
    // The same as a T: a TextAsset or a DataAsset type (the same data asset on later loads until it is
    // unloaded); none when there is none.
    template <class T> Engine::Ref<T> Load(const std::string& path);
    // A fresh text asset, read and destroyed at once; none when there is none.
    virtual std::optional<std::string> LoadText(const std::string& path) = 0;
    // Destroys the asset.
    virtual void UnloadAsset(const Engine::Ref<Engine::Object>& asset) = 0;
    // The text read into a T through its Fields declaration: members matched by exact name, absent
    // ones keep their defaults, others are ignored. None when there is no text.
    template <class T> std::optional<T> LoadJsonObject(const std::string& path);
};

template <class T> Engine::Ref<T> IResourceSystem::Load(const std::string& path) {
    if constexpr (std::is_same_v<T, Engine::TextAsset>) {
        return Load(path).template Cast<Engine::TextAsset>();
    } else {
        static_assert(std::is_base_of_v<Engine::DataAsset, T>, "resources are text assets or data assets");
        return Engine::DataAsset::Load<T>(path);
    }
}

template <class T> std::optional<T> IResourceSystem::LoadJsonObject(const std::string& path) {
    std::optional<std::string> text = LoadText(path);
    if (!text) return std::nullopt;
    T value{};
    Engine::Fields::FromJsonOverwrite(*text, value);
    return value;
}

} // namespace Tarsk::Systems
