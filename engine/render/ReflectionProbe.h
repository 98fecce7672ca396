/*
 * Keeps a probe's settings as plain values behind getter and setter pairs. Setters store what they
 * are given without clamping it or comparing it with other settings, so a caller must keep values
 * such as the clip planes consistent. The getters return copies, so changing one component of size
 * or center means reading it, editing it and setting it back. The field list in the matching .cpp
 * names the private members, so renaming one must be done there as well.
 */
#pragma once
// A reflection probe as a record: its box, capture settings and baked cube texture; nothing is captured.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

// Values start at 1, so a zero cast to this type matches neither name.
enum class ReflectionProbeClearFlags { Skybox = 1, SolidColor = 2 };

class ReflectionProbe : public Behaviour {
public:
    ReflectionProbe() = default;

    int importance() const { return importance_; }
    void SetImportance(int value) { importance_ = value; }
    float intensity() const { return intensity_; }
    void SetIntensity(float value) { intensity_ = value; }
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& value) { size_ = value; }
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& value) { center_ = value; }
    int resolution() const { return resolution_; }
    void SetResolution(int value) { resolution_ = value; }
    bool hdr() const { return hdr_; }
    void SetHdr(bool value) { hdr_ = value; }
    float shadowDistance() const { return shadowDistance_; }
    void SetShadowDistance(float value) { shadowDistance_ = value; }
    ReflectionProbeClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(ReflectionProbeClearFlags value) { clearFlags_ = value; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& value) { backgroundColor_ = value; }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int value) { cullingMask_ = value; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float value) { nearClipPlane_ = value; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float value) { farClipPlane_ = value; }
    Ref<Texture> bakedTexture() const { return bakedTexture_; }
    void SetBakedTexture(const Ref<Texture>& texture) { bakedTexture_ = texture; }

    ENGINE_DECLARE_FIELDS(ReflectionProbe)

private:
    int importance_ = 1;
    float intensity_ = 1;
    Vector3 size_{10, 10, 10};
    Vector3 center_;
    int resolution_ = 128;
    bool hdr_ = true;
    float shadowDistance_ = 100;
    ReflectionProbeClearFlags clearFlags_ = ReflectionProbeClearFlags::Skybox;
    Color backgroundColor_{0.192157f, 0.301961f, 0.474510f, 0};
    // In two's complement -1 has every bit set, so the default mask excludes nothing.
    int cullingMask_ = -1;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000;
    // Empty until SetBakedTexture; the type accepts any Texture, not just a cube.
    Ref<Texture> bakedTexture_;
};

} // namespace Engine
