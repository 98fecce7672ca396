#pragma once
// A lazy walk over every component of type T on an object and all its descendants, inactive ones
// included, in depth-first pre-order: the object's own components first, in component order, then each
// child's walk in child order. An object's child count is read when the walk reaches its children.
// Each begin() starts a fresh walk; the walk holds no snapshot of components.
#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

template <class T>
class ComponentsInChildrenAll {
public:
    explicit ComponentsInChildrenAll(Ref<SceneObject> root) : root_(std::move(root)) {}

    class iterator {
    public:
        using value_type = Ref<T>;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(const Ref<SceneObject>& root) {
            if (root) stack_.push_back({root, 0, 0, -1});
            Advance();
        }
        const Ref<T>& operator*() const { return current_; }
        iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        bool operator==(std::default_sentinel_t) const { return !current_; }
        friend bool operator==(const iterator& a, const iterator& b) { return !a.current_ && !b.current_; }

    private:
        struct Frame {
            Ref<SceneObject> object;
            int component;
            int child;
            int childCount; // -1 until the walk reaches the children
        };
        void Advance() {
            current_ = {};
            while (!stack_.empty()) {
                Frame& frame = stack_.back();
                SceneObject* object = frame.object.get();
                if (!object) {
                    stack_.pop_back();
                    continue;
                }
                if (frame.childCount < 0 && frame.component < object->componentCount()) {
                    current_ = object->GetComponentAtIndex(frame.component++).template Cast<T>();
                    if (current_) return;
                    continue;
                }
                Ref<Transform> transform = object->transform();
                if (frame.childCount < 0) frame.childCount = transform ? transform->childCount() : 0;
                if (frame.child < frame.childCount) {
                    Ref<SceneObject> child = transform->GetChild(frame.child++)->sceneObject();
                    stack_.push_back({child, 0, 0, -1});
                    continue;
                }
                stack_.pop_back();
            }
        }
        std::vector<Frame> stack_;
        Ref<T> current_;
    };

    iterator begin() const { return iterator(root_); }
    iterator end() const { return iterator(); }

private:
    Ref<SceneObject> root_;
};

} // namespace Engine
