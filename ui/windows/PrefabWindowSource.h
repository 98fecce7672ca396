#pragma once
#include <unordered_map>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/windows/BaseWindowSource.h"

namespace ZEV::WindowManager {

// Creates windows by copying the template registered for their class, under `parent`, and destroys
// them at once. Both tasks are complete when returned.
class PrefabWindowSource : public BaseWindowSource {
public:
    explicit PrefabWindowSource(Engine::Ref<Engine::Transform> parent);

    // The scene object carrying `prefab` becomes the template of TWindow (replacing an earlier one).
    template <class TWindow>
    void Register(const Engine::Ref<TWindow>& prefab) {
        static_assert(std::is_base_of_v<Engine::Behaviour, TWindow> && std::is_convertible_v<TWindow*, IWindow<>*>,
                      "a window template is a script component that is an IWindow");
        prefabs[Engine::Type::Of<TWindow>()] = prefab->sceneObject();
    }

    using BaseWindowSource::Create;
    // "Unknown window " and the class's simple name when no template is registered for it.
    Engine::Task<WindowRef> Create(Engine::Type windowType) override;
    // Fails with ArgumentException for a window that is not a script component.
    Engine::Task<> Destroy(WindowRef window) override;
    // Destroys the object within the call.
    void Destroy(const Engine::Ref<Engine::SceneObject>& object);

private:
    Engine::Ref<Engine::Transform> parent;
    std::unordered_map<Engine::Type, Engine::Ref<Engine::SceneObject>> prefabs;
};

} // namespace ZEV::WindowManager
