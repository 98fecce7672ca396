#pragma once
// Scenes by build index. Each build entry is a name and a function that creates the scene's objects
// (called with the new scene active; its objects get Awake and OnEnable after the function returns,
// in scene order). Loading a scene alone (Single) destroys every object of the loaded scenes except
// those kept with DontDestroyOnLoad. A load requested inside a frame happens at the end of that frame
// (after the deferred destruction); outside a frame at once.
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Task.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    // Appends a scene to the build list and returns its build index.
    static int AddBuildScene(std::string name, std::function<void()> build);
    static int sceneCountInBuildSettings();

    // ArgumentException for an index or name outside the build list.
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // The same load as a task that completes with the scene once its objects are awake: at once outside
    // a frame, at the end of the frame inside one (the first load of that build index after the call).
    // A name outside the build list fails the task with the load's ArgumentException. The build list
    // stands in for addressable scenes.
    static Task<Scene> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects and removes it; the last loaded scene cannot be unloaded.
    static bool UnloadScene(const Scene& scene);

    static Scene GetActiveScene();
    static bool SetActiveScene(const Scene& scene);
    // Loaded scenes in load order (the scene of objects kept across loads is not counted).
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);

    // Raised after a scene's objects are created and awake.
    static Event<Scene, LoadSceneMode>& sceneLoaded();
};

} // namespace Engine
