/*
 * Builds an object's path by climbing from its transform through the parents until there is none,
 * then joining the gathered names.
 */
#include "core/base/ExtensionMethods.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace ZEV::Base {

std::string ExtensionMethods::GetFullPath(const Engine::Ref<Engine::SceneObject>& sceneObject) {
    std::vector<const std::string*> names;
    for (Engine::Ref<Engine::Transform> t = sceneObject->transform(); t != nullptr; t = t->parent())
        names.push_back(&t->sceneObject()->name());
    std::string path;
    // Names were gathered from the object upwards, so Label, Panel, Screen is read backwards to
    // give "Screen/Panel/Label".
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += **it;
    }
    return path;
}

} // namespace ZEV::Base
