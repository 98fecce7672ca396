#include "engine/scene/SceneManager.h"

#include "engine/scene/SceneRuntime.h"

namespace Engine {

using detail::SceneRuntime;

const detail::SceneData* Scene::Data() const { return SceneRuntime::Get().FindScene(handle_); }

bool Scene::IsValid() const { return Data() != nullptr; }

const std::string& Scene::name() const {
    static const std::string none;
    const auto* d = Data();
    return d ? d->name : none;
}

int Scene::buildIndex() const {
    const auto* d = Data();
    return d ? d->buildIndex : -1;
}

bool Scene::isLoaded() const {
    const auto* d = Data();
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

int SceneManager::AddBuildScene(std::string name, std::function<void()> build) {
    return SceneRuntime::Get().AddBuildScene(std::move(name), std::move(build));
}

int SceneManager::sceneCountInBuildSettings() { return SceneRuntime::Get().BuildCount(); }

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { SceneRuntime::Get().RequestLoad(buildIndex, mode); }

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    auto& runtime = SceneRuntime::Get();
    for (int i = 0; i < runtime.BuildCount(); ++i) {
        if (runtime.BuildName(i) == name) {
            runtime.RequestLoad(i, mode);
            return;
        }
    }
    throw ArgumentException("Scene '" + std::string(name) + "' is not in the build list");
}

bool SceneManager::UnloadScene(const Scene& scene) {
    auto& runtime = SceneRuntime::Get();
    return runtime.Unload(runtime.FindScene(scene.handle()));
}

Scene SceneManager::GetActiveScene() { return SceneRuntime::HandleOf(SceneRuntime::Get().Active()); }

bool SceneManager::SetActiveScene(const Scene& scene) {
    auto& runtime = SceneRuntime::Get();
    detail::SceneData* data = runtime.FindScene(scene.handle());
    if (!data || data->kind != detail::SceneKind::Regular) return false;
    runtime.SetActive(data);
    return true;
}

int SceneManager::sceneCount() { return static_cast<int>(SceneRuntime::Get().Loaded().size()); }

Scene SceneManager::GetSceneAt(int index) {
    const auto& loaded = SceneRuntime::Get().Loaded();
    if (index < 0 || index >= static_cast<int>(loaded.size())) throw ArgumentOutOfRangeException("index");
    return SceneRuntime::HandleOf(loaded[static_cast<std::size_t>(index)].get());
}

Scene SceneManager::GetSceneByName(std::string_view name) {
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
