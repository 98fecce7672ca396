#pragma once
// A material as a record: its shader and named float, colour, vector and texture properties. A
// missing property reads as its kind's default.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/math/Vector4.h"

namespace Engine {

class Material : public Object {
public:
    enum class PropertyKind { Float, Color, Vector, Texture };
    struct Property {
        std::string name;
        PropertyKind kind = PropertyKind::Float;
        float value = 0;
        Color color;
        Vector4 vector;
        Ref<Texture> texture;
        ENGINE_DECLARE_FIELDS(Property)
    };

    Material() = default;
    static Ref<Material> Create(const Ref<Shader>& shader);
    // A copy of the source's shader and properties.
    static Ref<Material> Create(const Ref<Material>& source);

    Ref<Shader> shader() const { return shader_; }
    void SetShader(const Ref<Shader>& shader) { shader_ = shader; }

    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& value);
    Ref<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, const Ref<Texture>& value);
    const std::vector<Property>& properties() const { return properties_; }

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    Ref<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(const Ref<Texture>& value) { SetTexture("_MainTex", value); }

    // Takes every property of the other material (its shader stays).
    void CopyPropertiesFromMaterial(const Ref<Material>& other);

    ENGINE_DECLARE_FIELDS(Material)

private:
    const Property* Find(std::string_view name) const;
    Property& Slot(std::string_view name, PropertyKind kind);

    Ref<Shader> shader_;
    std::vector<Property> properties_;
};

} // namespace Engine
