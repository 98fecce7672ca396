/*
 * Collects vertices and the triangle indices into them, then hands both to a mesh or expands them
 * into a flat stream. Indices passed to AddTriangle are checked on entry, so the readers can use
 * them without checking again.
 */
#include "engine/ui/VertexHelper.h"

#include "engine/base/Exceptions.h"

namespace Engine {

void VertexHelper::Clear() {
    vertices_.clear();
    // Indices go together with the vertices they refer to; left behind, they would point past the
    // end.
    indices_.clear();
}

void VertexHelper::CheckIndex(int index) const {
    if (index < 0 || index >= currentVertCount())
        throw ArgumentOutOfRangeException("Vertex index " + std::to_string(index) + " is outside the " +
                                          std::to_string(currentVertCount()) + " vertices.");
}

void VertexHelper::AddTriangle(int index0, int index1, int index2) {
    // All three are checked before any is stored, so a throw leaves no partial triangle.
    CheckIndex(index0);
    CheckIndex(index1);
    CheckIndex(index2);
    indices_.insert(indices_.end(), {index0, index1, index2});
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    int start = currentVertCount();
    for (const auto& v : quad) AddVert(v);
    // The corners must come in order around the quad, as both triangles share the diagonal from
    // the first to the third.
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    // Checked before anything is appended, so a rejected stream changes nothing.
    if (stream.size() % 3 != 0) throw ArgumentException("A triangle stream needs three vertices per triangle.");
    int start = currentVertCount();
    vertices_.insert(vertices_.end(), stream.begin(), stream.end());
    // Stream vertices are not shared: each gets its own index, offset by the vertices already
    // present.
    for (int i = 0; i < static_cast<int>(stream.size()); ++i) indices_.push_back(start + i);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    // Shared vertices are repeated per use, so a quad of 4 vertices yields 6.
    for (int index : indices_) stream.push_back(vertices_[static_cast<std::size_t>(index)]);
}

std::vector<UIVertex> VertexHelper::GetUIVertexStream() const {
    std::vector<UIVertex> stream;
    GetUIVertexStream(stream);
    return stream;
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const {
    CheckIndex(index);
    vertex = vertices_[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
    CheckIndex(index);
    vertices_[static_cast<std::size_t>(index)] = vertex;
}

void VertexHelper::FillMesh(Mesh& mesh) const {
    mesh.Clear();
    // Kept between fills (on the main thread): with the mesh's own storage reused, refilling a mesh
    // allocates nothing once warm.
    static std::vector<Vector3> positions;
    static std::vector<Color> colors;
    static std::vector<Vector2> uvs;
    positions.clear();
    colors.clear();
    uvs.clear();
    for (const auto& v : vertices_) {
        positions.push_back(v.position);
        colors.push_back(v.color);
        uvs.push_back(v.uv0);
    }
    mesh.SetVertices(positions);
    mesh.SetColors(colors);
    mesh.SetUVs(0, uvs);
    mesh.SetTriangles(indices_);
    mesh.RecalculateBounds();
}

} // namespace Engine
