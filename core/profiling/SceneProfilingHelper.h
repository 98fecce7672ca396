#pragma once
// A developer tool that shows what makes a scene expensive to draw: one action hides the configured
// groups of objects one after another, one replaces the materials of one group after another with a
// single plain material, one cycles the shadow mode of a light. Each group action first undoes what it
// did to the previous group; after the last group it starts again at the first. With no groups the
// group actions do nothing, and with no light the shadow action does nothing.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentsInChildrenAll.h"
#include "engine/ui/Button.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/base/OrderedMap.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace ZEV::Profiling {

class SceneProfilingHelper : public Engine::Behaviour {
public:
    struct Entry {
        // The roots of the group.
        std::vector<Engine::Ref<Engine::SceneObject>> items;
        ENGINE_DECLARE_FIELDS(Entry)
    };

    struct MaterialRepository {
        std::vector<Engine::Ref<Engine::Material>> original;
    };

    SceneProfilingHelper() = default;

    Engine::Ref<Engine::Button> materialsButton;
    Engine::Ref<Engine::Button> shadowsButton;
    Engine::Ref<Engine::Button> meshButton;
    Engine::Ref<Engine::Material> basicMaterial;
    Engine::Ref<Engine::Light> dynamicLight;
    std::vector<Entry> entryPoints;

    // Hooks the three actions to the buttons' clicks (a button left unset is skipped).
    void Start() override;

    void OnMeshClick();
    void OnShadowsClick();
    void OnMaterialsClick();

    void HideMaterials(const Engine::Ref<Engine::SceneObject>& entry);
    void RestoreMaterials(const Engine::Ref<Engine::SceneObject>& entry);

    template <class T>
    static Engine::ComponentsInChildrenAll<T> GetComponentsInChildrenAll(const Engine::Ref<Engine::SceneObject>& go) {
        return Engine::ComponentsInChildrenAll<T>(go);
    }

    int materialEntryIndex() const { return materialEntry; }
    int meshEntryIndex() const { return meshEntry; }

    ENGINE_DECLARE_FIELDS(SceneProfilingHelper)

private:
    int materialEntry = -1;
    int meshEntry = -1;
    Engine::OrderedMap<Engine::Ref<Engine::MeshRenderer>, MaterialRepository> materialRepositories;
};

} // namespace ZEV::Profiling
