// Blending a preset: lights, probes, placements and the scene-wide settings, immediate and over 1 s.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "game/context/TemplateSystem.h"
#include "minigame/location/EnvironmentBlender.h"
#include "minigame/location/LightingPresetBlender.h"
#include "minigame/location/ReflectionProbeBlender.h"
#include "minigame/tests/support/LightingFixture.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Engine::Color;
using Engine::Ref;
using Engine::RenderSettings;
using Engine::SceneObject;
using Engine::Vector3;
using Systems::LightData;
using Systems::LightingPresetData;
using Systems::ReflectionProbeData;

// Fixture for blending lights, probes and scene settings without a location. The helpers leave
// intensity, color and range as a new component has them, and the tests use those values
// (intensity 1, white, range 10) as the starting point of a blend.
class LightingBlendTest : public Engine::Testing::EngineTest {
protected:
    // Declared before the blender because members are initialised in declaration order and the
    // blender's initialiser reads this one.
    std::shared_ptr<Systems::TemplateSystem> templates = std::make_shared<Systems::TemplateSystem>();
    std::shared_ptr<Systems::LightingPresetBlender> blender = std::make_shared<Systems::LightingPresetBlender>(templates);
    LightingLogCapture lines;

    // The component flag and the object flag are set separately, so a test can build a light that
    // is off through either one while the other stays on.
    static Ref<Engine::Light> MakeLight(const std::string& name, bool active, bool enabled) {
        auto light = SceneObject::Create(name)->AddComponent<Engine::Light>();
        light->SetEnabled(enabled);
        light->sceneObject()->SetActive(active);
        return light;
    }
    static Ref<Engine::ReflectionProbe> MakeProbe(const std::string& name, bool active, bool enabled) {
        auto probe = SceneObject::Create(name)->AddComponent<Engine::ReflectionProbe>();
        probe->SetEnabled(enabled);
        probe->sceneObject()->SetActive(active);
        return probe;
    }
    // A record of the light as it is, switched on, with new values throughout.
    static LightData Target(const Ref<Engine::Light>& light) {
        // Capturing first ties the record to this very light; the lines below then replace the
        // captured values with ones that differ from a new light's, so a value that was not
        // applied shows up.
        LightData d = LightData::Capture(light);
        d.isObjectActive = d.isComponentEnabled = true;
        d.type = Engine::LightType::Spot;
        d.color = Color(1, 0.5f, 0.25f, 1);
        d.intensity = 3;
        d.bounceIntensity = 2;
        d.shadows = Engine::LightShadows::Soft;
        d.shadowStrength = 0.5f;
        d.shadowNearPlane = 0.4f;
        d.renderMode = Engine::LightRenderMode::ForcePixel;
        d.cullingMask = 5;
        d.range = 20;
        d.spotAngle = 60;
        d.innerSpotAngle = 40;
        d.shape = Engine::LightShape::Box;
        return d;
    }
    static ReflectionProbeData Target(const Ref<Engine::ReflectionProbe>& probe) {
        // The texture name stays as captured, so a blend to this record asks for no new texture
        // unless a test sets bakedTextureId itself.
        ReflectionProbeData d = ReflectionProbeData::Capture(probe);
        d.isObjectActive = d.isComponentEnabled = true;
        d.importance = 3;
        d.intensity = 2;
        d.size = Vector3(4, 4, 4);
        d.center = Vector3(1, 0, 0);
        d.resolution = 256;
        d.hdr = false;
        d.shadowDistance = 30;
        d.clearFlags = Engine::ReflectionProbeClearFlags::SolidColor;
        d.backgroundColor = Color(0.2f, 0.4f, 0.6f, 1);
        d.cullingMask = 3;
        d.nearClipPlane = 1;
        d.farClipPlane = 500;
        return d;
    }
    // Starts from the present scene and overrides what the tests look at. Each call makes a new
    // skybox material, so a test has to keep the returned record and compare with its skybox; a
    // second call would give a different object.
    static Systems::EnvironmentData Environment() {
        Systems::EnvironmentData e = Systems::EnvironmentData::StoreCurrentSceneState();
        e.skybox = Engine::Object::Create<Engine::Material>();
        e.ambientEquatorColor = Color(0.1f, 0.2f, 0.3f, 1);
        e.ambientGroundColor = Color(0.3f, 0.2f, 0.1f, 1);
        e.ambientIntensity = 0.7f;
        e.ambientLight = Color(0.5f, 0.5f, 0.5f, 1);
        e.ambientMode = Engine::AmbientMode::Trilight;
        e.ambientProbe(1, 2) = 0.5f;
        e.ambientSkyColor = Color(0, 0, 1, 1);
        e.fog = true;
        e.fogMode = Engine::FogMode::ExponentialSquared;
        e.fogColor = Color(0.9f, 0.9f, 0.9f, 1);
        e.fogDensity = 0.05f;
        e.fogEndDistance = 80;
        e.fogStartDistance = 5;
        e.subtractiveShadowColor = Color(0.4f, 0, 0.4f, 1);
        return e;
    }
    // Runs one second in frames of 0.1 s.
    static void OneSecond() { Frames(10, 0.1f); }

    // Both presets are copied into shared pointers, since a timed blend goes on after this call
    // has returned. With withFrom false the source is null, which is a different case from an
    // empty, unnamed preset.
    Engine::Task<> Blend(const LightingPresetData& from, const LightingPresetData& to, float duration,
                         bool withFrom = true) {
        return blender->Blend(withFrom ? std::make_shared<const LightingPresetData>(from) : nullptr,
                              std::make_shared<const LightingPresetData>(to), duration);
    }
};

// Covers the path with duration 0: no frame is run between the call and the checks, so everything
// has to be in place when Blend returns. The light goes from off to on, the probe from on to off.
TEST_F(LightingBlendTest, ImmediateBlendAppliesEverythingInTheSameFrame) {
    auto light = MakeLight("Off", true, false);
    auto probe = MakeProbe("Probe", true, true);
    LightingPresetData to;
    to.name = "day";
    to.lights = {Target(light)};
    to.lightsTransforms = {Systems::TransformData{light->transform(), Vector3(1, 2, 3),
                                                  Engine::Quaternion::Euler(0, 90, 0), Vector3(2, 2, 2)}};
    to.reflectionProbes = {Target(probe)};
    // Only the component flag is cleared. The probe must end disabled on an object that is still
    // active, and its other values, such as importance 3, must be written although it is being
    // switched off.
    to.reflectionProbes[0].isComponentEnabled = false;
    to.environmentData = Environment();

    Engine::Task<> task = Blend({}, to, 0);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(light->enabled());
    EXPECT_EQ(light->type(), Engine::LightType::Spot);
    EXPECT_EQ(light->color(), Color(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(light->intensity(), 3);
    EXPECT_EQ(light->innerSpotAngle(), 40);
    EXPECT_EQ(light->shape(), Engine::LightShape::Box);
    EXPECT_EQ(light->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(light->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(probe->enabled());
    EXPECT_TRUE(probe->sceneObject()->activeSelf());
    EXPECT_EQ(probe->importance(), 3);
    EXPECT_EQ(probe->farClipPlane(), 500);
    EXPECT_EQ(RenderSettings::skybox(), to.environmentData.skybox);
    EXPECT_EQ(RenderSettings::ambientMode(), Engine::AmbientMode::Trilight);
    EXPECT_EQ(RenderSettings::ambientProbe(), to.environmentData.ambientProbe);
    EXPECT_EQ(RenderSettings::fogMode(), Engine::FogMode::ExponentialSquared);
    EXPECT_EQ(RenderSettings::fogDensity(), 0.05f);
    EXPECT_EQ(RenderSettings::subtractiveShadowColor(), Color(0.4f, 0, 0.4f, 1));
    EXPECT_EQ(blender->Data()->name, "day");
    // The source preset is empty and has no name, which leaves two spaces before "to": nothing
    // stands where "day" stands in "day to noon".
    EXPECT_EQ(lines.Take(), (std::vector<std::string>{"Info: Blending between lighting presets:  to day"}));
}

// The four lights cover the cases of a timed blend: on before and after, off then on, off before
// and after, and on but missing from the new preset.
TEST_F(LightingBlendTest, TimedLightsSetTheFixedValuesFirstAndReachTheirTargets) {
    auto on = MakeLight("On", true, true);
    auto fadingIn = MakeLight("FadingIn", true, false);
    auto dark = MakeLight("Dark", false, true);
    auto leaving = MakeLight("Leaving", true, true);
    leaving->SetIntensity(5);
    // This light is off now through its object flag, and its record is off as well. Intensity 9 is
    // a marker: were the record applied, the light would no longer read 1 at the end.
    LightData darkRecord = LightData::Capture(dark);
    darkRecord.isComponentEnabled = false;
    darkRecord.intensity = 9;

    LightingPresetData from;
    from.name = "day";
    // "Leaving" is listed only here and not in the new preset, which is what gets it switched off.
    // "FadingIn" is the reverse and appears only in the new one.
    from.lights = {LightData::Capture(on), LightData::Capture(leaving)};
    LightingPresetData to;
    to.name = "night";
    to.lights = {Target(on), Target(fadingIn), darkRecord};

    // No frame runs before the next checks, so they see just what the blend does on being called.
    Engine::Task<> task = Blend(from, to, 1);
    EXPECT_FALSE(task.IsCompleted());
    // At the start: the fixed values are set, the interpolated ones have not moved.
    EXPECT_EQ(on->type(), Engine::LightType::Spot);
    EXPECT_EQ(on->bounceIntensity(), 2);
    EXPECT_EQ(on->shadows(), Engine::LightShadows::Soft);
    EXPECT_EQ(on->shadowNearPlane(), 0.4f);
    EXPECT_EQ(on->renderMode(), Engine::LightRenderMode::ForcePixel);
    EXPECT_EQ(on->shape(), Engine::LightShape::Box);
    EXPECT_EQ(on->cullingMask(), 5);
    // Intensity, color and range still hold the values of a new light, although the record asks
    // for 3, an orange tone and 20.
    EXPECT_EQ(on->intensity(), 1);
    EXPECT_EQ(on->color(), Color::white());
    EXPECT_EQ(on->range(), 10);
    // A light that was off is switched on at the start but set to black first, so it comes up
    // gradually instead of appearing at once in its old white.
    EXPECT_EQ(fadingIn->color(), Color::black());
    EXPECT_TRUE(fadingIn->enabled());

    OneSecond();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // Ten frames of 0.1 s cover the whole duration, so both lights must be at their targets
    // whether they started from their own values or from black.
    for (const auto& light : {on, fadingIn}) {
        EXPECT_EQ(light->color(), Color(1, 0.5f, 0.25f, 1));
        EXPECT_FLOAT_EQ(light->intensity(), 3);
        EXPECT_FLOAT_EQ(light->shadowStrength(), 0.5f);
        EXPECT_FLOAT_EQ(light->range(), 20);
        EXPECT_FLOAT_EQ(light->spotAngle(), 60);
        EXPECT_FLOAT_EQ(light->innerSpotAngle(), 40);
        EXPECT_TRUE(light->enabled());
    }
    // Off now and off in the record: untouched.
    EXPECT_FALSE(dark->sceneObject()->activeSelf());
    EXPECT_EQ(dark->intensity(), 1);
    // Only in the old preset: kept its values, switched off at the end, its object left active.
    EXPECT_EQ(leaving->intensity(), 5);
    EXPECT_FALSE(leaving->enabled());
    EXPECT_TRUE(leaving->sceneObject()->activeSelf());
}

// A probe is off only when both its flags are clear; one set flag is enough to count as on. Lights
// differ: in the test above a light with an active object and a disabled component is faded in
// from black.
TEST_F(LightingBlendTest, ProbesCountAsOnWithEitherFlag) {
    auto halfOn = MakeProbe("HalfOn", true, false);
    auto leaving = MakeProbe("Leaving", true, true);
    leaving->SetIntensity(4);
    auto closing = MakeProbe("Closing", true, true);
    closing->SetIntensity(2);
    // Intensity 3 differs from both the 0 that a fade-in starts from and the target of 2, so each
    // step can be told apart: 3 before the call, 0 right after it, 2 at the end.
    auto opening = MakeProbe("Opening", false, false);
    opening->SetIntensity(3);

    LightingPresetData from;
    from.name = "day";
    from.reflectionProbes = {ReflectionProbeData::Capture(leaving)};
    LightingPresetData to;
    to.name = "night";
    ReflectionProbeData closed = ReflectionProbeData::Capture(closing);
    // Both flags have to be cleared for the record to count as off; with either one left set the
    // probe would be blended as an open one.
    closed.isObjectActive = closed.isComponentEnabled = false;
    // The record asks for the intensity the probe already has, so the fall to 0 checked below can
    // come only from the cleared flags.
    closed.intensity = 2;
    to.reflectionProbes = {Target(halfOn), closed, Target(opening)};

    Engine::Task<> task = Blend(from, to, 1);
    EXPECT_EQ(halfOn->intensity(), 1); // counted as on: no fade-in from 0
    // Since it needs no preparation, its component stays disabled during the blend and is enabled
    // only by the end, unlike "Opening", which must be on from the start to be seen fading in.
    EXPECT_FALSE(halfOn->enabled());
    EXPECT_EQ(opening->intensity(), 0); // off now: prepared to fade in
    EXPECT_TRUE(opening->enabled() && opening->sceneObject()->activeSelf());
    EXPECT_EQ(halfOn->importance(), 3);
    EXPECT_EQ(halfOn->clearFlags(), Engine::ReflectionProbeClearFlags::SolidColor);
    // Halfway through, the closing probe has to lie strictly between 2 and 0. The bounds are wide
    // on purpose of the check alone: they prove a gradual change without fixing the shape of the
    // curve.
    Frames(5, 0.1f);
    EXPECT_GT(closing->intensity(), 0);
    EXPECT_LT(closing->intensity(), 2);

    Frames(5, 0.1f);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(halfOn->enabled());
    EXPECT_FLOAT_EQ(halfOn->intensity(), 2);
    EXPECT_EQ(halfOn->size(), Vector3(4, 4, 4));
    EXPECT_EQ(halfOn->backgroundColor(), Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_FLOAT_EQ(opening->intensity(), 2);
    // Both flags clear in the new record: faded to 0, then switched off.
    EXPECT_EQ(closing->intensity(), 0);
    EXPECT_FALSE(closing->enabled());
    EXPECT_FALSE(closing->sceneObject()->activeSelf());
    // Only in the old preset with its object flag stored: kept its intensity, disabled at the end.
    EXPECT_EQ(leaving->intensity(), 4);
    EXPECT_FALSE(leaving->enabled());
    EXPECT_TRUE(leaving->sceneObject()->activeSelf());
}

// Runs the texture step of one probe through four cases in a row, each starting from the texture
// the previous one left: first load, same name, other name, no name. The load and release counts
// show whether an asset was really touched.
TEST_F(LightingBlendTest, ProbeTexturesAreSwappedOnlyWhenTheNameChanges) {
    RegisterTexture<Engine::Cubemap>("cube_day");
    RegisterTexture<Engine::Cubemap>("cube_night", 2);
    auto probe = MakeProbe("Probe", true, true);
    ReflectionProbeData record = Target(probe);
    record.bakedTextureId = "cube_day";

    // Not shown yet: loaded.
    Engine::Task<> first = Systems::ReflectionProbeBlender(record, templates).LoadTextures();
    Frames(1);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(probe->bakedTexture()->name(), "cube_day");
    EXPECT_EQ(Engine::Assets::Stats("cube_day").loads, 1);

    // Already shown: nothing loaded.
    Engine::Task<> same = Systems::ReflectionProbeBlender(record, templates).LoadTextures();
    // The name in the record matches the texture on the probe, so the task is complete without a
    // frame and the load count stays at 1.
    EXPECT_TRUE(same.IsCompletedSuccessfully());
    EXPECT_EQ(Engine::Assets::Stats("cube_day").loads, 1);

    // Another name: the old one released, the new one loaded.
    record.bakedTextureId = "cube_night";
    auto nightBlender = std::make_shared<Systems::ReflectionProbeBlender>(record, templates);
    Engine::Task<> night = nightBlender->LoadTextures();
    // Read before any frame has run: the old texture is given back during the call itself, without
    // waiting for the new one to arrive.
    EXPECT_EQ(Engine::Assets::Stats("cube_day").releases, 1);
    Frames(3);
    ASSERT_TRUE(night.IsCompletedSuccessfully());
    EXPECT_EQ(probe->bakedTexture()->name(), "cube_night");

    // No texture in the record: the present one released, none left.
    record.bakedTextureId.reset();
    Engine::Task<> none = Systems::ReflectionProbeBlender(record, templates).LoadTextures();
    // With nothing to load there is nothing to wait for, so releasing and clearing are finished
    // when the call returns.
    EXPECT_TRUE(none.IsCompletedSuccessfully());
    EXPECT_EQ(Engine::Assets::Stats("cube_night").releases, 1);
    EXPECT_EQ(probe->bakedTexture(), nullptr);
}

TEST_F(LightingBlendTest, EnvironmentTimedBlendSetsTheFixedSettingsFirst) {
    // Kept for two uses: to show which settings have not moved at the start, and as the target of
    // the second blend, which leads back to the original scene.
    Systems::EnvironmentData before = Systems::EnvironmentData::StoreCurrentSceneState();
    Systems::EnvironmentData target = Environment();
    Engine::Task<> task = Systems::EnvironmentBlender(target).Blend(1);
    // Mode, ambient probe, fog switch, fog mode and skybox are not faded. They take their new
    // values at once, while density and colors are still the old ones.
    EXPECT_EQ(RenderSettings::ambientMode(), Engine::AmbientMode::Trilight);
    EXPECT_EQ(RenderSettings::ambientProbe(), target.ambientProbe);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogMode(), Engine::FogMode::ExponentialSquared);
    EXPECT_EQ(RenderSettings::skybox(), target.skybox);
    EXPECT_EQ(RenderSettings::fogDensity(), before.fogDensity);
    EXPECT_EQ(RenderSettings::ambientSkyColor(), before.ambientSkyColor);

    OneSecond();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(RenderSettings::ambientEquatorColor(), target.ambientEquatorColor);
    EXPECT_EQ(RenderSettings::ambientGroundColor(), target.ambientGroundColor);
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), target.ambientIntensity);
    EXPECT_EQ(RenderSettings::ambientLight(), target.ambientLight);
    EXPECT_EQ(RenderSettings::ambientSkyColor(), target.ambientSkyColor);
    EXPECT_EQ(RenderSettings::fogColor(), target.fogColor);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), target.fogDensity);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), target.fogEndDistance);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), target.fogStartDistance);
    EXPECT_EQ(RenderSettings::subtractiveShadowColor(), target.subtractiveShadowColor);

    // The twenty shared accessors were made for the first timed blend and are reused.
    const int made = Systems::EnvironmentBlender::AccessorsMade();
    // The number is asked of the class and not of one blender, so timed blends run earlier in the
    // same process count too; it has to read 20 even then.
    EXPECT_EQ(made, 20);
    // A second blender with a different record must reach its own targets through the same
    // accessors, so these cannot be bound to the record of the blend that first made them.
    Engine::Task<> again = Systems::EnvironmentBlender(before).Blend(1);
    OneSecond();
    ASSERT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(Systems::EnvironmentBlender::AccessorsMade(), made);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), before.fogDensity);
}

// One item of the blend fails while the light and the scene settings go on. The blend waits for
// them all before it reports the failure.
TEST_F(LightingBlendTest, AFailingProbeFailsTheBlendAfterTheOtherItemsEnd) {
    auto light = MakeLight("Light", true, true);
    auto probe = MakeProbe("Probe", true, true);
    ReflectionProbeData record = Target(probe);
    // No texture is registered under this name, so loading it is what fails.
    record.bakedTextureId = "cube_missing";
    LightingPresetData to;
    to.name = "broken";
    to.lights = {Target(light)};
    to.reflectionProbes = {record};
    to.environmentData = Environment();

    // Passes a null source preset, so this also shows that a timed blend can run with no old
    // preset to compare against.
    Engine::Task<> task = Blend({}, to, 1, false);
    Frames(5, 0.1f);
    EXPECT_FALSE(task.IsCompleted()); // the light is still on its way
    Frames(5, 0.1f);
    // The failure shows only after the full second. A caller that sees it must expect the new
    // lighting to be in place already: intensity 3 and fog density 0.05 were reached.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_FLOAT_EQ(light->intensity(), 3);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.05f);
}

} // namespace
} // namespace Tarsk::Minigame::Testing
