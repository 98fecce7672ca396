#pragma once
// Describes the baked background of one location scene: which objects go into the baked image
// (Only2D) and which stay live in 3D (Only3D), the box of baked faces that shows the result, and the
// bake's output settings. The bake itself belongs to authoring tools; the game switches between the
// source objects and the baked box.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/PipelineAsset.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Tarsk::Rendering::BackgroundBaker {

class BackgroundBakerSetup : public Engine::Behaviour {
public:
    enum class Policy : std::int32_t { Only3D = 0, Only2D = 1 };
    enum class FaceType : std::int32_t { Front = 0, Left = 1, Right = 2, Top = 3 };

    class Target {
    public:
        Engine::Ref<Engine::SceneObject> go;
        Policy policy = Policy::Only3D;
        ENGINE_DECLARE_FIELDS(Target)
    };

    // Marks each face object of the box.
    class Face : public Engine::Behaviour {
    public:
        Face() = default;
        ENGINE_DECLARE_FIELDS(Face)
    };

    BackgroundBakerSetup() = default;

    std::optional<std::string> outputSceneName;
    std::optional<std::string> outputAssetKey;
    bool registerOutputAsset = true;
    bool bakeWhenSkimming = false;
    bool lightmapWhenSkimming = false;
    std::vector<Target> targets;
    Engine::Ref<Engine::SceneObject> geometry;
    int sourceResolution = 4096;
    Engine::FilterMode filterMode = Engine::FilterMode::Bilinear;
    Engine::Ref<Engine::Shader> shader;
    Engine::Ref<Engine::PipelineAsset> renderPipelineAsset;
    std::vector<Engine::Ref<Face>> faces;

    // Gives each object the policy, adding a target for an object that has none.
    void SetPolicy(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, Policy policy);
    void RemovePolicy(const std::vector<Engine::Ref<Engine::SceneObject>>& objects);
    // The first target of the object; nullptr when it has none.
    Target* GetTarget(const Engine::Ref<Engine::SceneObject>& object);
    // Drops the targets whose object is gone, keeping the others in order.
    void CleanUpTargets();
    void Set2DVisible(bool visible);
    void Set3DVisible(bool visible);
    // The scenery to be baked shown, the baked box hidden.
    void ShowSource();
    // The baked box stands in for the scenery.
    void HideSource();

    // Euler angles in degrees relative to the box; no rotation for Front and any other value.
    static Engine::Vector3 GetFaceLocalRotation(FaceType face);
    // A position in the box's unit cube projected onto the face's plane; InvalidOperationException for
    // a value outside FaceType.
    static Engine::Vector3 GetProjectedFaceLocalPosition(FaceType face, const Engine::Vector3& position);

    ENGINE_DECLARE_FIELDS(BackgroundBakerSetup)

private:
    void SetVisible(Policy policy, bool visible);
};

} // namespace Tarsk::Rendering::BackgroundBaker
