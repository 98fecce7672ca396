#pragma once
// Shaders are known by name only: Find answers the engine's shader of that name, made on first request.
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace Engine {

class Shader : public Object {
public:
    Shader() = default;
    static Ref<Shader> Find(std::string_view name);

    ENGINE_DECLARE_FIELDS(Shader)
};

} // namespace Engine
