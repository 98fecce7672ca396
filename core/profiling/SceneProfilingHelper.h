#pragma once
// A developer tool that shows what makes a scene expensive to draw: one action hides the configured
// groups of objects one after another, one replaces the materials of one group after another with a
// single plain material, one cycles the shadow mode of a light. Each group action first undoes what it
// did to the previous group; after the last group it starts again at the first. With no groups the
// group actions do nothing, and with no light the shadow action does nothing.
#include <vector>

#include "engine/scene/Behaviour.h"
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
        ENGINE_FIELDS(Entry, items)
    };

    struct MaterialRepository {
        std::vector<Engine::Ref<Engine::Material>> original;
    };

    // Every component of type T on an object and all its descendants, inactive ones included, in
    // depth-first pre-order (the object's own components first, then each child's subtree in child
    // order). Walked lazily: an object's child count is read when its children are reached.
    template <class T>
    class ComponentsInChildrenAll {
    public:
        class iterator {
        public:
            using value_type = Engine::Ref<T>;
            using difference_type = std::ptrdiff_t;

            iterator() = default;
            explicit iterator(const Engine::Ref<Engine::SceneObject>& root) {
                if (root) stack_.push_back({root, 0, 0});
                Advance();
            }
            const Engine::Ref<T>& operator*() const { return current_; }
            iterator& operator++() {
                Advance();
                return *this;
            }
            void operator++(int) { Advance(); }
            friend bool operator==(const iterator& a, const iterator& b) { return a.stack_.empty() && b.stack_.empty() && !a.current_ && !b.current_; }

        private:
            struct Frame {
                Engine::Ref<Engine::SceneObject> object;
                int component;
                int child;
            };
            void Advance() {
                current_ = {};
                while (!stack_.empty()) {
                    Frame& frame = stack_.back();
                    Engine::SceneObject* object = frame.object.get();
                    if (!object) {
                        stack_.pop_back();
                        continue;
                    }
                    if (frame.component < object->componentCount()) {
                        current_ = object->GetComponentAtIndex(frame.component++).template Cast<T>();
                        if (current_) return;
                        continue;
                    }
                    auto transform = object->transform();
                    if (transform && frame.child < transform->childCount()) {
                        auto child = transform->GetChild(frame.child++)->sceneObject();
                        stack_.push_back({child, 0, 0});
                        continue;
                    }
                    stack_.pop_back();
                }
            }
            std::vector<Frame> stack_;
            Engine::Ref<T> current_;
        };

        explicit ComponentsInChildrenAll(Engine::Ref<Engine::SceneObject> root) : root_(std::move(root)) {}
        iterator begin() const { return iterator(root_); }
        iterator end() const { return iterator(); }

    private:
        Engine::Ref<Engine::SceneObject> root_;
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
    static ComponentsInChildrenAll<T> GetComponentsInChildrenAll(const Engine::Ref<Engine::SceneObject>& go) {
        return ComponentsInChildrenAll<T>(go);
    }

    int materialEntryIndex() const { return materialEntry; }
    int meshEntryIndex() const { return meshEntry; }

    ENGINE_DERIVED_FIELDS(SceneProfilingHelper, Engine::Behaviour, materialsButton, shadowsButton, meshButton,
                          basicMaterial, dynamicLight, entryPoints)

private:
    int materialEntry = -1;
    int meshEntry = -1;
    Engine::OrderedMap<Engine::Ref<Engine::MeshRenderer>, MaterialRepository> materialRepositories;
};

} // namespace ZEV::Profiling
