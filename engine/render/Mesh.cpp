/*
 * Holds geometry lists and guards access to channels and sub-meshes with range checks. Index lists
 * are checked against the vertices present at the time of the call, so vertices must be set before
 * indices. The setters do not update the bounds; RecalculateBounds must be called after the
 * vertices change. Clear empties the geometry but leaves the readable flag and upload count alone.
 */
#include "engine/render/Mesh.h"

namespace Engine {

const std::vector<Vector2>& Mesh::GetUVs(int channel) const {
    if (channel < 0 || channel >= static_cast<int>(uvs_.size())) throw ArgumentOutOfRangeException("channel");
    return uvs_[static_cast<std::size_t>(channel)];
}

std::vector<Vector2>& Mesh::Channel(int channel) {
    if (channel < 0 || channel >= static_cast<int>(uvs_.size())) throw ArgumentOutOfRangeException("channel");
    return uvs_[static_cast<std::size_t>(channel)];
}

void Mesh::SetUVs(int channel, std::vector<Vector2>&& uvs) { Channel(channel) = std::move(uvs); }

void Mesh::SetUVs(int channel, const std::vector<Vector2>& uvs) { Channel(channel) = uvs; }

void Mesh::SetSubMeshCount(int count) {
    if (count < 1) throw ArgumentOutOfRangeException("count");
    // Growing adds empty triangle sub-meshes and shrinking drops the last ones. The minimum of one
    // keeps sub-mesh 0, the default argument elsewhere, present.
    subMeshes_.resize(static_cast<std::size_t>(count));
}

const Mesh::SubMesh& Mesh::SubMeshAt(int index) const {
    if (index < 0 || index >= subMeshCount()) throw ArgumentOutOfRangeException("subMesh");
    return subMeshes_[static_cast<std::size_t>(index)];
}

// Validates everything before the callers write, so a throw leaves the sub-mesh as it was. With 3
// vertices, indices 0 to 2 pass and 3 throws.
Mesh::SubMesh& Mesh::CheckedSubMesh(const std::vector<int>& indices, int subMesh) {
    SubMeshAt(subMesh);
    for (int i : indices)
        if (i < 0 || i >= vertexCount()) throw ArgumentException("Mesh index " + std::to_string(i) + " is outside the vertices");
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetIndices(std::vector<int>&& indices, MeshTopology topology, int subMesh) {
    auto& s = CheckedSubMesh(indices, subMesh);
    s.indices = std::move(indices);
    s.topology = topology;
}

void Mesh::SetIndices(const std::vector<int>& indices, MeshTopology topology, int subMesh) {
    auto& s = CheckedSubMesh(indices, subMesh);
    s.indices = indices;
    s.topology = topology;
}

const std::vector<int>& Mesh::GetIndices(int subMesh) const { return SubMeshAt(subMesh).indices; }

MeshTopology Mesh::GetTopology(int subMesh) const { return SubMeshAt(subMesh).topology; }

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts as a zero-size box on the first vertex, so the result covers the vertices alone: x
    // values 5 and 7 give 5 to 7, without stretching to 0.
    Bounds b(vertices_.front(), Vector3());
    for (const auto& v : vertices_) b.Encapsulate(v);
    bounds_ = b;
}

void Mesh::Clear() {
    vertices_.clear();
    colors_.clear();
    normals_.clear();
    // Clears each channel rather than the outer list, whose size is the limit that Channel and
    // GetUVs check against.
    for (auto& uv : uvs_) uv.clear();
    // One empty sub-mesh, keeping the first one's storage for the next fill.
    subMeshes_.resize(1);
    subMeshes_.front().indices.clear();
    subMeshes_.front().topology = MeshTopology::Triangles;
    bounds_ = Bounds();
}

void Mesh::UploadMeshData(bool markNoLongerReadable) {
    ++uploads_;
    // One-way: a later call with false does not make the mesh readable again.
    if (markNoLongerReadable) readable_ = false;
}

} // namespace Engine

// The stored fields of Mesh's types.
ENGINE_DEFINE_FIELDS(::Engine::Mesh::SubMesh, indices, topology)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Mesh, Object, vertices_, colors_, normals_, uvs_, subMeshes_, bounds_)
