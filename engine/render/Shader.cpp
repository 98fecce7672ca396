#include "engine/render/Shader.h"

#include <algorithm>
#include <vector>

namespace Engine {

Ref<Shader> Shader::Find(std::string_view name) {
    static std::vector<Ref<Shader>> shaders;
    std::erase_if(shaders, [](const Ref<Shader>& s) { return !s; }); // the test reset destroys them
    for (const auto& s : shaders)
        if (s->name() == name) return s;
    auto shader = Object::Create<Shader>();
    shader->SetName(std::string(name));
    shaders.push_back(shader);
    return shader;
}

} // namespace Engine

// The stored fields of Shader's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Shader, Object)
