/*
 * Checks what materials, textures, temporary render targets and meshes report about themselves,
 * without drawing. One test follows a shared material from two renderers to a private copy and
 * then to a copy of that; the other takes a temporary target through its release and a mesh
 * through its upload.
 */
#include <gtest/gtest.h>

#include "engine/assets/Scenes.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

class RenderRecordsTest : public Testing::EngineTest {};

TEST_F(RenderRecordsTest, RenderersCopyTheirSharedMaterialsOnceWhenAskedForTheirOwn) {
    auto shader = Shader::Find("Unlit/Texture");
    EXPECT_EQ(Shader::Find("Unlit/Texture"), shader);
    auto shared = Material::Create(shader);
    shared->SetFloat("_Glossiness", 0.5f);
    auto a = SceneObject::Create("a")->AddComponent<MeshRenderer>();
    auto b = SceneObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterials({shared});
    b->SetSharedMaterial(shared);

    // Asking a for its own material makes the copy, while b still holds shared, so changing own
    // must leave shared at 0.5.
    auto own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Unlit/Texture (Instance)");
    EXPECT_EQ(own->shader()->name(), "Unlit/Texture");
    EXPECT_EQ(a->material(), own); // copied once
    own->SetFloat("_Glossiness", 1);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Glossiness"), 0.5f);
    EXPECT_EQ(b->sharedMaterial(), shared);

    auto texture = Object::Create<Texture2D>(256, 64, TextureFormat::ARGB32, false);
    own->SetMainTexture(texture);
    auto copy = Material::Create(own);
    // shared has no main texture, so taking over its properties must clear the one in copy.
    copy->CopyPropertiesFromMaterial(shared);
    EXPECT_FALSE(copy->mainTexture());
    EXPECT_EQ(own->mainTexture(), Ref<Texture>(texture));
    EXPECT_EQ(texture->mipmapCount(), 1);
    // The longer side decides: 256 halves eight times to reach 1, which gives 9 levels.
    EXPECT_EQ(Object::Create<Texture2D>(256, 64)->mipmapCount(), 9);
}

TEST_F(RenderRecordsTest, TemporaryTargetsAndMeshes) {
    auto target = RenderTexture::GetTemporary(128, 128, 24);
    EXPECT_EQ(RenderTexture::temporaryCount(), 1);
    RenderTexture::ReleaseTemporary(target);
    EXPECT_FALSE(target.alive());
    EXPECT_EQ(RenderTexture::temporaryCount(), 0);

    auto mesh = Object::Create<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    mesh->SetUVs(0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetIndices({0, 1, 2, 3}, MeshTopology::Quads);
    // Index 4 is past the four vertices, and the refused call must leave the quads in place.
    EXPECT_THROW(mesh->SetIndices({0, 4}, MeshTopology::Lines), ArgumentException);
    EXPECT_EQ(mesh->GetTopology(), MeshTopology::Quads);
    mesh->UploadMeshData(true);
    EXPECT_FALSE(mesh->isReadable());
    EXPECT_EQ(mesh->uploadCount(), 1);
    mesh->RecalculateBounds();
    EXPECT_EQ(mesh->bounds().size(), Vector3(1, 1, 0));
}

} // namespace
