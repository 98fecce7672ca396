/*
 * Holds a light's settings as independent values behind getters and setters. Nothing is checked or
 * clamped, so a negative range or an inner spot angle wider than the outer one reads back just as
 * it was set. Changing one setting leaves the others alone.
 */
#pragma once
// A light as a record: every setting is stored as set and read back; nothing is lit.
#include "engine/scene/Behaviour.h"
#include "engine/math/Color.h"

namespace Engine {

// The numbers are written out, so reordering the names does not change their values.
enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };
enum class LightRenderMode { Auto = 0, ForcePixel = 1, ForceVertex = 2 };
enum class LightShape { Cone = 0, Pyramid = 1, Box = 2 };

class Light : public Behaviour {
public:
    Light() = default;

    LightType type() const { return type_; }
    // Switching the type keeps the spot angles, range and shape, so they are still there on
    // switching back.
    void SetType(LightType type) { type_ = type; }
    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    float bounceIntensity() const { return bounceIntensity_; }
    void SetBounceIntensity(float value) { bounceIntensity_ = value; }
    float range() const { return range_; }
    void SetRange(float range) { range_ = range; }
    LightShadows shadows() const { return shadows_; }
    void SetShadows(LightShadows shadows) { shadows_ = shadows; }
    float shadowStrength() const { return shadowStrength_; }
    void SetShadowStrength(float value) { shadowStrength_ = value; }
    float shadowNearPlane() const { return shadowNearPlane_; }
    void SetShadowNearPlane(float value) { shadowNearPlane_ = value; }
    LightRenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(LightRenderMode mode) { renderMode_ = mode; }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    float spotAngle() const { return spotAngle_; }
    void SetSpotAngle(float degrees) { spotAngle_ = degrees; }
    float innerSpotAngle() const { return innerSpotAngle_; }
    void SetInnerSpotAngle(float degrees) { innerSpotAngle_ = degrees; }
    LightShape shape() const { return shape_; }
    void SetShape(LightShape shape) { shape_ = shape; }

    // A new field must also be added to the list in Light.cpp to be among the stored fields.
    ENGINE_DECLARE_FIELDS(Light)

private:
    // A new light is a white point light without shadows; the spot settings have values from the
    // start even so.
    LightType type_ = LightType::Point;
    Color color_ = Color::white();
    float intensity_ = 1;
    float bounceIntensity_ = 1;
    float range_ = 10;
    LightShadows shadows_ = LightShadows::None;
    // Already 1 while shadows are off, so turning them on needs only SetShadows.
    float shadowStrength_ = 1;
    float shadowNearPlane_ = 0.2f;
    LightRenderMode renderMode_ = LightRenderMode::Auto;
    // All bits set, so a test against any single bit of the mask passes.
    int cullingMask_ = -1;
    float spotAngle_ = 30;
    // Starts inside the default outer angle of 30, but does not follow later changes to it.
    float innerSpotAngle_ = 21.8f;
    LightShape shape_ = LightShape::Cone;
};

} // namespace Engine
