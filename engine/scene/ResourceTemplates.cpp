// Resources' object templates: declared with Resources in the app facet, which cannot name scene
// objects, and defined here with the scene.
#include <map>

#include "engine/app/Application.h"
#include "engine/app/Resources.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
struct Template {
    std::function<Ref<SceneObject>()> factory;
    Ref<SceneObject> built;
};

std::map<std::string, Template, std::less<>>& Templates() {
    static auto* templates = [] {
        auto* t = new std::map<std::string, Template, std::less<>>(); // lives for the process
        Application::AddResetHook([t] { t->clear(); });
        return t;
    }();
    return *templates;
}
} // namespace

void Resources::RegisterTemplate(std::string path, std::function<Ref<SceneObject>()> factory) {
    Templates()[std::move(path)] = Template{std::move(factory), {}};
}

Ref<SceneObject> Resources::LoadTemplate(std::string_view path) {
    auto& templates = Templates();
    auto it = templates.find(path);
    if (it == templates.end() || !it->second.factory) return {};
    if (!it->second.built) {
        TemplateScope scope;
        it->second.built = it->second.factory();
    }
    return it->second.built;
}

} // namespace Engine
