#pragma once
// What a graphic hands over for drawing: its last mesh and its colour. Headless it draws nothing;
// tests read the mesh.
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/render/Mesh.h"

namespace Engine {

class CanvasRenderer : public Component {
public:
    CanvasRenderer() = default;

    void SetMesh(const Ref<Mesh>& mesh) { mesh_ = mesh; }
    Ref<Mesh> GetMesh() const { return mesh_; }
    void Clear() { mesh_ = nullptr; }
    Color GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    ENGINE_DECLARE_FIELDS(CanvasRenderer)

private:
    Ref<Mesh> mesh_;
    Color color_ = Color::white();
};

} // namespace Engine
