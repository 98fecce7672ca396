#pragma once
// A mesh as a record: vertices, colours, up to eight UV channels and index lists per sub-mesh with
// their topology. UploadMeshData only counts the uploads and records whether the data stays readable.
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

enum class MeshTopology { Triangles = 0, Quads = 2, Lines = 3, LineStrip = 4, Points = 5 };

class Mesh : public Object {
public:
    struct SubMesh {
        std::vector<int> indices;
        MeshTopology topology = MeshTopology::Triangles;
        ENGINE_DECLARE_FIELDS(SubMesh)
    };

    Mesh() = default;

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    // The setters taking a list to copy reuse the mesh's storage, so refilling a mesh of the same size
    // allocates nothing.
    void SetVertices(std::vector<Vector3>&& vertices) { vertices_ = std::move(vertices); }
    void SetVertices(const std::vector<Vector3>& vertices) { vertices_ = vertices; }
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color>&& colors) { colors_ = std::move(colors); }
    void SetColors(const std::vector<Color>& colors) { colors_ = colors; }
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); }
    // Channels 0 to 7; ArgumentOutOfRangeException otherwise.
    const std::vector<Vector2>& GetUVs(int channel) const;
    void SetUVs(int channel, std::vector<Vector2>&& uvs);
    void SetUVs(int channel, const std::vector<Vector2>& uvs);
    const std::vector<Vector2>& uv() const { return GetUVs(0); }

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);
    // The sub-mesh's indices; an index outside the vertices throws ArgumentException.
    void SetIndices(std::vector<int>&& indices, MeshTopology topology, int subMesh = 0);
    void SetIndices(const std::vector<int>& indices, MeshTopology topology, int subMesh = 0);
    const std::vector<int>& GetIndices(int subMesh = 0) const;
    MeshTopology GetTopology(int subMesh = 0) const;
    void SetTriangles(std::vector<int>&& triangles, int subMesh = 0) {
        SetIndices(std::move(triangles), MeshTopology::Triangles, subMesh);
    }
    void SetTriangles(const std::vector<int>& triangles, int subMesh = 0) {
        SetIndices(triangles, MeshTopology::Triangles, subMesh);
    }
    const std::vector<int>& triangles() const { return GetIndices(0); }

    Bounds bounds() const { return bounds_; }
    void RecalculateBounds();
    void Clear();

    void UploadMeshData(bool markNoLongerReadable);
    bool isReadable() const { return readable_; }
    int uploadCount() const { return uploads_; }

    ENGINE_DECLARE_FIELDS(Mesh)

private:
    const SubMesh& SubMeshAt(int index) const;
    std::vector<Vector2>& Channel(int channel);
    SubMesh& CheckedSubMesh(const std::vector<int>& indices, int subMesh);
    std::vector<Vector3> vertices_;
    std::vector<Color> colors_;
    std::vector<Vector3> normals_;
    std::vector<std::vector<Vector2>> uvs_ = std::vector<std::vector<Vector2>>(8);
    std::vector<SubMesh> subMeshes_ = std::vector<SubMesh>(1);
    Bounds bounds_;
    bool readable_ = true;
    int uploads_ = 0;
};

} // namespace Engine
