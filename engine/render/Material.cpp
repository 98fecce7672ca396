/*
 * Stores a material's properties in a flat list searched by exact name. Getters go through Find
 * and fall back to a default, while setters go through Slot, which creates a missing entry. An
 * entry has room for a value of every kind, and the getters read their own member without looking
 * at the recorded kind.
 */
#include "engine/render/Material.h"

namespace Engine {

Ref<Material> Material::Create(const Ref<Shader>& shader) {
    auto material = Object::Create<Material>();
    material->shader_ = shader;
    if (shader) material->SetName(shader->name());
    return material;
}

Ref<Material> Material::Create(const Ref<Material>& source) {
    auto material = Object::Create<Material>();
    if (source) {
        material->SetName(source->name());
        material->shader_ = source->shader_;
        // Copies the entries, so later sets on either material leave the other's list unchanged;
        // texture entries still refer to the same textures.
        material->properties_ = source->properties_;
    }
    return material;
}

const Material::Property* Material::Find(std::string_view name) const {
    for (const auto& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

Material::Property& Material::Slot(std::string_view name, PropertyKind kind) {
    for (auto& p : properties_)
        if (p.name == name) {
            // Relabels the entry without clearing its old value: after SetFloat("_A", 2) and a
            // SetColor on "_A" the kind is Color, yet GetFloat still returns 2.
            p.kind = kind;
            return p;
        }
    Property p;
    p.name = std::string(name);
    p.kind = kind;
    properties_.push_back(std::move(p));
    // The reference points into the vector, so it must be used before another property is added.
    return properties_.back();
}

float Material::GetFloat(std::string_view name) const {
    const Property* p = Find(name);
    return p ? p->value : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) { Slot(name, PropertyKind::Float).value = value; }

Color Material::GetColor(std::string_view name) const {
    const Property* p = Find(name);
    return p ? p->color : Color();
}

void Material::SetColor(std::string_view name, const Color& value) { Slot(name, PropertyKind::Color).color = value; }

Vector4 Material::GetVector(std::string_view name) const {
    const Property* p = Find(name);
    return p ? p->vector : Vector4();
}

void Material::SetVector(std::string_view name, const Vector4& value) {
    Slot(name, PropertyKind::Vector).vector = value;
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
    const Property* p = Find(name);
    return p ? p->texture : Ref<Texture>();
}

void Material::SetTexture(std::string_view name, const Ref<Texture>& value) {
    Slot(name, PropertyKind::Texture).texture = value;
}

void Material::CopyPropertiesFromMaterial(const Ref<Material>& other) {
    // A null source changes nothing; otherwise the list is replaced whole, so names the other
    // material lacks disappear.
    if (other && other.get() != this) properties_ = other->properties_;
}

} // namespace Engine

// The stored fields of Material's types.
ENGINE_DEFINE_FIELDS(::Engine::Material::Property, name, kind, value, color, vector, texture)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Material, Object, shader_, properties_)
