#pragma once
// Loads assets and instantiates templates by address through the engine's asset registry, and
// remembers which loaded assets it may release again (each at most once per load through it).
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/assets/Assets.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "game/context/System.h"

namespace Tarsk::Systems {

class TemplateSystem : public System {
public:
    // An instance tracked by the registry (no parent, local placement), so that Release frees it
    // together with its handle.
    Engine::Task<Engine::Ref<Engine::SceneObject>> Get(std::string path);
    // The new instance's T, none when it has none.
    template <class T> Engine::Task<Engine::Ref<T>> Get(std::string path);

    template <class T> Engine::Task<Engine::Ref<T>> LoadAsset(std::string path);
    // Releases the asset only when LoadAsset loaded it and it was not released since.
    template <class T> void ReleaseAsset(const Engine::Ref<T>& asset) {
        ReleaseLoaded(Engine::Ref<Engine::Object>(asset));
    }

    void Release(const Engine::Ref<Engine::SceneObject>& instance);

private:
    // Completes `target` from `load`, mapping a result through `map`. A completion source rather than
    // a coroutine, as the engine's own typed loads do (see Assets.h).
    template <class From, class To, class Map>
    static Engine::Task<To> Forward(const Engine::Task<From>& load, Map map);
    using Loaded = std::unordered_set<int>;
    // A load completes later, maybe after the system went: it reaches the set only while it lives.
    static void Track(const std::weak_ptr<Loaded>& loaded, const Engine::Ref<Engine::Object>& asset);
    void ReleaseLoaded(const Engine::Ref<Engine::Object>& asset);

    std::shared_ptr<Loaded> loadedAssets = std::make_shared<Loaded>();
};

template <class From, class To, class Map>
Engine::Task<To> TemplateSystem::Forward(const Engine::Task<From>& load, Map map) {
    Engine::TaskCompletionSource<To> source;
    auto* state = load.state().get();
    load.OnCompleted([source, state, map]() mutable {
        if (!state || state->status() == Engine::TaskStatus::Succeeded)
            source.TrySetResult(map(state ? state->Get() : From()));
        else
            source.TrySetException(state->error());
    });
    return source.Task();
}

template <class T> Engine::Task<Engine::Ref<T>> TemplateSystem::Get(std::string path) {
    return Forward<Engine::Ref<Engine::SceneObject>, Engine::Ref<T>>(
        Get(std::move(path)), [](const Engine::Ref<Engine::SceneObject>& instance) {
            return instance ? instance->GetComponent<T>() : Engine::Ref<T>();
        });
}

template <class T> Engine::Task<Engine::Ref<T>> TemplateSystem::LoadAsset(std::string path) {
    return Forward<Engine::Ref<T>, Engine::Ref<T>>(Engine::Assets::LoadAssetAsync<T>(std::move(path)),
                                                   [loaded = std::weak_ptr<Loaded>(loadedAssets)](const Engine::Ref<T>& asset) {
                                                       Track(loaded, Engine::Ref<Engine::Object>(asset));
                                                       return asset;
                                                   });
}

} // namespace Tarsk::Systems
