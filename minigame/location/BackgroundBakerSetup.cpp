/*
 * Keeps a list that pairs scene objects with a bake policy, and switches those objects on or off
 * by policy. The editing calls find entries by object; the visibility calls first drop entries
 * whose object is gone, then walk the rest. Two static helpers give the rotation and the projected
 * position for a face of the box.
 */
#include "minigame/location/BackgroundBakerSetup.h"

#include <algorithm>

#include "engine/base/Exceptions.h"

namespace Tarsk::Rendering::BackgroundBaker {

void BackgroundBakerSetup::SetPolicy(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, Policy policy) {
    for (const auto& object : objects) {
        Target* target = GetTarget(object);
        if (!target) {
            // The push may reallocate the list, so the pointer is taken from its back afterwards;
            // pointers returned earlier by GetTarget may no longer be valid.
            targets.push_back(Target{object, policy});
            target = &targets.back();
        }
        target->policy = policy;
    }
}

void BackgroundBakerSetup::RemovePolicy(const std::vector<Engine::Ref<Engine::SceneObject>>& objects) {
    // Erases every entry of a listed object, duplicates included, whereas SetPolicy changes only
    // the first one it finds.
    std::erase_if(targets, [&](const Target& target) {
        return std::find(objects.begin(), objects.end(), target.go) != objects.end();
    });
}

BackgroundBakerSetup::Target* BackgroundBakerSetup::GetTarget(const Engine::Ref<Engine::SceneObject>& object) {
    for (auto& target : targets)
        if (target.go == object) return &target;
    return nullptr;
}

void BackgroundBakerSetup::CleanUpTargets() {
    std::erase_if(targets, [](const Target& target) { return !target.go; });
}

void BackgroundBakerSetup::SetVisible(Policy policy, bool visible) {
    // Must run first, because the loop dereferences go without a check.
    CleanUpTargets();
    for (const auto& target : targets)
        if (target.policy == policy) target.go->SetActive(visible);
}

void BackgroundBakerSetup::Set2DVisible(bool visible) { SetVisible(Policy::Only2D, visible); }

void BackgroundBakerSetup::Set3DVisible(bool visible) { SetVisible(Policy::Only3D, visible); }

void BackgroundBakerSetup::ShowSource() {
    // Only3D objects are left as they are here and in HideSource; just the Only2D objects and the
    // box trade places.
    Set2DVisible(true);
    if (geometry) geometry->SetActive(false);
}

void BackgroundBakerSetup::HideSource() {
    Set2DVisible(false);
    if (geometry) geometry->SetActive(true);
}

Engine::Vector3 BackgroundBakerSetup::GetFaceLocalRotation(FaceType face) {
    switch (face) {
    case FaceType::Left: return {0, -90, 0};
    case FaceType::Right: return {0, 90, 0};
    case FaceType::Top: return {-90, 0, 0};
    default: return {0, 0, 0};
    }
}

Engine::Vector3 BackgroundBakerSetup::GetProjectedFaceLocalPosition(FaceType face, const Engine::Vector3& position) {
    // The axis across the face is pinned to half the unit cube and the other two pass through: for
    // Left, (0.2, 0.1, 0.3) becomes (-0.5, 0.1, 0.3).
    switch (face) {
    case FaceType::Front: return {position.x, position.y, 0.5f};
    case FaceType::Left: return {-0.5f, position.y, position.z};
    case FaceType::Right: return {0.5f, position.y, position.z};
    case FaceType::Top: return {position.x, 0.5f, position.z};
    }
    throw Engine::InvalidOperationException("BackgroundBakerSetup.GetProjectedFaceLocalPosition: unknown face type");
}

} // namespace Tarsk::Rendering::BackgroundBaker

// The stored fields of BackgroundBakerSetup's types.
ENGINE_DEFINE_FIELDS(::Tarsk::Rendering::BackgroundBaker::BackgroundBakerSetup::Target, go, policy)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Rendering::BackgroundBaker::BackgroundBakerSetup::Face, Engine::Behaviour)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Rendering::BackgroundBaker::BackgroundBakerSetup, Engine::Behaviour,
                             outputSceneName, outputAssetKey, registerOutputAsset, bakeWhenSkimming,
                             lightmapWhenSkimming, targets, geometry, sourceResolution, filterMode, shader,
                             renderPipelineAsset, faces)
