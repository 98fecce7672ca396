#pragma once
// A handle to a scene: one of the loaded scenes, the scene of objects kept across loads
// ("DontDestroyOnLoad", build index -1) or, never loaded, the template area. A handle of a scene that
// was unloaded is no longer valid.
#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {

namespace detail {
struct SceneData;
class SceneRuntime;
} // namespace detail

class Scene {
public:
    Scene() = default;

    bool IsValid() const;
    int handle() const { return handle_; }
    const std::string& name() const;
    int buildIndex() const;
    bool isLoaded() const;
    int rootCount() const;
    std::vector<Ref<SceneObject>> GetRootObjects() const;
    // The same into a kept list (emptied first), so refilling it allocates nothing once warm.
    void GetRootObjects(std::vector<Ref<SceneObject>>& out) const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }

private:
    friend class detail::SceneRuntime;
    explicit Scene(int handle) : handle_(handle) {}
    const detail::SceneData* Data() const;
    int handle_ = 0;
};

} // namespace Engine
