#pragma once
// The asset address registry: an address names a template (a factory that builds the object tree once,
// in the template area, on first use; every instantiation copies it) or an asset (a sprite, data
// asset or any engine object, given or made by a factory on first use).
//
// Loads are asynchronous: each completes after the address's delay in frames (SetDelayFrames, default
// SetDefaultDelayFrames, 0 unless set: complete at once), in the Update timing of that frame; an
// unknown address, an injected failure (SetFailure) or an asset of another type fails the task. The
// registry counts per address the loads, releases, instances and instance releases, so tests see
// leaks. Everything is cleared by Application::ResetForTests.
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Engine {

struct AssetStats {
    int loads = 0;
    int releases = 0;
    int instances = 0;
    int instanceReleases = 0;
};

class Assets {
public:
    // The engine's file extension for object templates; window addresses end with it.
    static constexpr std::string_view templateExtension = ".template";

    // A later registration under an address replaces the earlier one.
    static void RegisterTemplate(std::string address, std::function<Ref<SceneObject>()> factory);
    static void RegisterAsset(std::string address, std::function<Ref<Object>()> factory);
    static void RegisterAsset(std::string address, const Ref<Object>& asset);
    static bool IsRegistered(std::string_view address);
    // Takes the template or asset out of the address (a built template is dropped); the address's
    // counts stay. Nothing for an address without one.
    static void Unregister(std::string_view address);

    static void SetDelayFrames(std::string address, int frames);
    static void SetDefaultDelayFrames(int frames);
    // Loads of the address fail with this until cleared with nullptr.
    static void SetFailure(std::string address, std::exception_ptr failure);

    // A copy of the template under `parent` (local placement kept unless instantiateInWorldSpace), in
    // the active scene when no parent is given. The copy is tracked until ReleaseInstance. A parent
    // that is destroyed before the copy is made fails the task.
    static Task<Ref<SceneObject>> InstantiateAsync(std::string address, Ref<Transform> parent = {},
                                                   bool instantiateInWorldSpace = false);
    // The asset (or, for T = SceneObject, the template itself); InvalidCastException when it is not a T.
    template <class T>
    static Task<Ref<T>> LoadAssetAsync(std::string address);
    static Task<Ref<Sprite>> LoadSpriteAsync(std::string address) { return LoadAssetAsync<Sprite>(std::move(address)); }

    // Destroys a tracked instance (at the end of the frame) and counts the release; false otherwise.
    static bool ReleaseInstance(const Ref<SceneObject>& instance);
    // Counts the release of one load of the asset; false (and a warning) when no load is outstanding.
    static bool Release(const Ref<Object>& asset);

    static AssetStats Stats(std::string_view address);
    // Loads not released plus tracked instances not released, over all addresses.
    static int Outstanding();

    // A scene by address (added to the scene build list under that name): `build` makes its objects
    // when it loads. A second registration of an address warns and is ignored.
    static void RegisterScene(std::string address, std::function<void()> build);
    // Loads after the address's delay in frames, as other loads do, single or additive; the task
    // completes with the scene once its objects are awake. An unknown address fails the task.
    static Task<Scene> LoadSceneAsync(std::string address, LoadSceneMode mode = LoadSceneMode::Single);

    // The untyped load behind LoadAssetAsync (type checked against `type`).
    static Task<Ref<Object>> LoadObjectAsync(std::string address, Type type);

};

namespace detail {
// The load's result as a Ref<T>. Written with a completion source rather than a coroutine: GCC 12
// reports a false maybe-uninitialized in the task's final step for coroutine results holding weak
// pointers.
template <class T>
Task<Ref<T>> CastTask(const Task<Ref<Object>>& load) {
    TaskCompletionSource<Ref<T>> source;
    // The continuation runs only from this state, so it need not own it.
    auto* state = load.state().get();
    load.OnCompleted([source, state]() mutable {
        if (!state || state->status() == TaskStatus::Succeeded)
            source.TrySetResult(state ? state->Get().template Cast<T>() : Ref<T>());
        else
            source.TrySetException(state->error());
    });
    return source.Task();
}
} // namespace detail

template <class T>
Task<Ref<T>> Assets::LoadAssetAsync(std::string address) {
    return detail::CastTask<T>(LoadObjectAsync(std::move(address), Type::Of<T>()));
}

} // namespace Engine
