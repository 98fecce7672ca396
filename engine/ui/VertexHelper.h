#pragma once
// Builds the geometry of a graphic: vertices and triangles (index triples). The vertex stream is the
// triangles unrolled, three vertices per triangle in index order; adding a triangle stream appends its
// vertices and one triangle per three of them.
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/ui/UIVertex.h"

namespace Engine {

class VertexHelper {
public:
    VertexHelper() = default;

    void Clear();
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void AddVert(const Vector3& position, const Color& color, const Vector2& uv0) { AddVert({position, color, uv0}); }
    // Indices outside the vertices added so far throw ArgumentOutOfRangeException.
    void AddTriangle(int index0, int index1, int index2);
    // Four corners in order: two triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const UIVertex (&quad)[4]);
    // A stream whose length is not a multiple of 3 throws ArgumentException.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    std::vector<UIVertex> GetUIVertexStream() const;

    // Index outside the vertices: ArgumentOutOfRangeException.
    void PopulateUIVertex(UIVertex& vertex, int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);

    // Replaces the mesh's vertices, colours, UV channel 0 and triangles.
    void FillMesh(Mesh& mesh) const;

private:
    void CheckIndex(int index) const;

    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

} // namespace Engine
