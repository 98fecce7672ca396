#pragma once
#include <ranges>
#include <string>
#include <utility>

#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
}

namespace ZEV::Base {

class ExtensionMethods {
public:
    ExtensionMethods() = delete;

    // Calls the action on every element in enumeration order; a failing action stops the walk.
    template <std::ranges::input_range R, class F>
    static void ForEach(R&& sequence, F&& action) {
        for (auto&& element : sequence) action(element);
    }

    // The object's name behind the names of its ancestors, root first, joined by "/"
    // ("Screen/Panel/Label"), for log lines. A root object gives its name alone.
    static std::string GetFullPath(const Engine::Ref<Engine::SceneObject>& sceneObject);
};

} // namespace ZEV::Base
