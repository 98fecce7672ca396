/*
 * Answers questions about scenes and passes load, unload and activation requests to the one
 * SceneRuntime, which holds all the state. A Scene is just a number that is looked up again on
 * each call, so a handle to an unloaded scene gives neutral answers instead of reaching freed
 * data. Names are turned into build indices here, before a request reaches the runtime. The async
 * load is built on the sceneLoaded event: it adds a handler, requests the load and completes its
 * task from that handler.
 */
#include "engine/scene/SceneManager.h"

#include "engine/scene/SceneRuntime.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Engine {

using detail::SceneRuntime;

const detail::SceneData* Scene::Data() const { return SceneRuntime::Get().FindScene(handle_); }

bool Scene::IsValid() const { return Data() != nullptr; }

const std::string& Scene::name() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    const auto* d = Data();
    return d ? d->name : none;
}

int Scene::buildIndex() const {
    const auto* d = Data();
    // The scene of kept objects also has index -1, so only IsValid tells an invalid handle from
    // that one.
    return d ? d->buildIndex : -1;
}

bool Scene::isLoaded() const {
    const auto* d = Data();
    // A scene whose build function is still running is valid but not yet loaded.
    return d && d->kind != detail::SceneKind::Templates && !d->building;
}

int Scene::rootCount() const {
    const auto* d = Data();
    return d ? static_cast<int>(d->roots.size()) : 0;
}

std::vector<Ref<SceneObject>> Scene::GetRootObjects() const {
    std::vector<Ref<SceneObject>> out;
    if (const auto* d = Data())
        for (const auto& r : d->roots) out.emplace_back(r.get());
    return out;
}

void Scene::GetRootObjects(std::vector<Ref<SceneObject>>& out) const {
    // Emptied before the lookup, so an invalid handle leaves an empty list and not the previous
    // contents.
    out.clear();
    if (const auto* d = Data())
        for (const auto& r : d->roots) out.emplace_back(r.get());
}

int SceneManager::AddBuildScene(std::string name, std::function<void()> build) {
    return SceneRuntime::Get().AddBuildScene(std::move(name), std::move(build));
}

int SceneManager::sceneCountInBuildSettings() { return SceneRuntime::Get().BuildCount(); }

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { SceneRuntime::Get().RequestLoad(buildIndex, mode); }

namespace {
int BuildIndexOf(std::string_view name) {
    auto& runtime = SceneRuntime::Get();
    // With duplicate names the lowest index wins; a later entry can be loaded only by its index.
    for (int i = 0; i < runtime.BuildCount(); ++i)
        if (runtime.BuildName(i) == name) return i;
    throw ArgumentException("Scene '" + std::string(name) + "' is not in the build list");
}
} // namespace

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    SceneRuntime::Get().RequestLoad(BuildIndexOf(name), mode);
}

Task<Scene> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    int buildIndex = 0;
    try {
        buildIndex = BuildIndexOf(name);
    } catch (...) {
        // An unknown name comes back as a failed task, so callers handle it where they await and
        // not at the call.
        return Task<Scene>::FromException(std::current_exception());
    }
    // One handler per load, removed by its first match; the runtime performs loads in request order.
    struct Waiter {
        TaskCompletionSource<Scene> completion;
        EventHandle handle = 0;
    };
    auto waiter = std::make_shared<Waiter>();
    auto& loaded = sceneLoaded();
    // The handler must be in place before RequestLoad, since outside a frame the load runs inside
    // that call and raises the event there.
    waiter->handle = loaded.Add([waiter, buildIndex](Scene scene, LoadSceneMode) {
        if (scene.buildIndex() != buildIndex) return;
        sceneLoaded().Remove(waiter->handle);
        waiter->completion.TrySetResult(scene);
    });
    Task<Scene> task = waiter->completion.Task();
    try {
        SceneRuntime::Get().RequestLoad(buildIndex, mode);
    } catch (...) {
        // No event will follow a refused request, so the handler is taken off here; left on the
        // event, it would keep the waiter alive and answer some later load of this index.
        loaded.Remove(waiter->handle);
        waiter->completion.TrySetException(std::current_exception());
    }
    return task;
}

bool SceneManager::UnloadScene(const Scene& scene) {
    auto& runtime = SceneRuntime::Get();
    return runtime.Unload(runtime.FindScene(scene.handle()));
}

Scene SceneManager::GetActiveScene() { return SceneRuntime::HandleOf(SceneRuntime::Get().Active()); }

bool SceneManager::SetActiveScene(const Scene& scene) {
    auto& runtime = SceneRuntime::Get();
    detail::SceneData* data = runtime.FindScene(scene.handle());
    // Refuses a stale handle, and also the template area and the scene of kept objects, which are
    // not Regular.
    if (!data || data->kind != detail::SceneKind::Regular) return false;
    runtime.SetActive(data);
    return true;
}

int SceneManager::sceneCount() { return static_cast<int>(SceneRuntime::Get().Loaded().size()); }

Scene SceneManager::GetSceneAt(int index) {
    const auto& loaded = SceneRuntime::Get().Loaded();
    // Tested while still signed: after the cast below, -1 would be a huge index.
    if (index < 0 || index >= static_cast<int>(loaded.size())) throw ArgumentOutOfRangeException("index");
    return SceneRuntime::HandleOf(loaded[static_cast<std::size_t>(index)].get());
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    // Searches in load order, so when a scene is loaded twice the earlier copy is returned.
    for (const auto& s : SceneRuntime::Get().Loaded())
        if (s->name == name) return SceneRuntime::HandleOf(s.get());
    return {};
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (const auto& s : SceneRuntime::Get().Loaded())
        if (s->buildIndex == buildIndex) return SceneRuntime::HandleOf(s.get());
    return {};
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return SceneRuntime::Get().sceneLoaded(); }

} // namespace Engine
