/*
 * Writes lighting and rendering settings through their setters and checks what the getters, a JSON
 * copy or a reset give back. Component settings go through a table-driven round trip for floats
 * and through explicit checks for other types, while scene-wide settings are static and are read
 * back from the same global state. The remaining tests cover behaviour beyond storage: a tween
 * driving a light, the length check on baked probes, static batching, and which render pipeline
 * asset wins.
 */
#include <gtest/gtest.h>

#include "engine/assets/Scenes.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/StaticBatching.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

class LightingRecordsTest : public Testing::EngineTest {};

// Sets a value through the setter, reads it through the getter, then copies the component's JSON form
// into a fresh one and reads it there.
template <class C, class V> struct FieldCase {
    const char* name;
    V value;
    // Member pointers must match exactly: the setter takes V by value and returns void, and the
    // getter is const and returns V. An accessor taking or returning a const reference would not
    // convert.
    void (C::*set)(V);
    V (C::*get)() const;
};

// C cannot be deduced from the argument, so callers name it, and Case follows from the vector.
// That is also why callers spell out the vector type instead of passing a bare braced list.
template <class C, class Case> void CheckRoundTrip(const std::vector<Case>& cases) {
    auto source = SceneObject::Create("source")->AddComponent<C>();
    // Each getter is checked right after its own setter. The loop over the copy runs once all
    // setters have finished, so it also notices a later setter that disturbs an earlier field.
    for (const auto& c : cases) {
        ((*source).*c.set)(c.value);
        EXPECT_EQ(((*source).*c.get)(), c.value) << c.name;
    }
    // The copy starts with default values, so a new case should use a value other than the
    // default; otherwise it passes even if JSON drops the field.
    auto copy = SceneObject::Create("copy")->AddComponent<C>();
    Fields::FromJsonOverwrite(Fields::ToJson(*source), *copy);
    for (const auto& c : cases)
        EXPECT_EQ(((*copy).*c.get)(), c.value) << c.name << " (JSON)";
}

TEST_F(LightingRecordsTest, LightsAndProbesKeepEveryStoredSetting) {
    using LF = FieldCase<Light, float>;
    CheckRoundTrip<Light>(
        std::vector<LF>{{"intensity", 2.5f, &Light::SetIntensity, &Light::intensity},
                        {"bounceIntensity", 0.25f, &Light::SetBounceIntensity, &Light::bounceIntensity},
                        {"shadowStrength", 0.5f, &Light::SetShadowStrength, &Light::shadowStrength},
                        {"shadowNearPlane", 0.4f, &Light::SetShadowNearPlane, &Light::shadowNearPlane},
                        {"range", 33, &Light::SetRange, &Light::range},
                        {"spotAngle", 45, &Light::SetSpotAngle, &Light::spotAngle},
                        {"innerSpotAngle", 12, &Light::SetInnerSpotAngle, &Light::innerSpotAngle}});
    // Enums, colours and the integer mask do not fit the float table, so they are set on one light
    // and compared on its JSON copy.
    auto light = SceneObject::Create("light")->AddComponent<Light>();
    light->SetType(LightType::Area);
    light->SetColor(Color(0.1f, 0.2f, 0.3f, 1));
    light->SetShadows(LightShadows::Soft);
    light->SetRenderMode(LightRenderMode::ForceVertex);
    light->SetCullingMask(0x55);
    light->SetShape(LightShape::Box);
    auto lightCopy = SceneObject::Create("copy")->AddComponent<Light>();
    Fields::FromJsonOverwrite(Fields::ToJson(*light), *lightCopy);
    EXPECT_EQ(lightCopy->type(), LightType::Area);
    EXPECT_EQ(lightCopy->color(), Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(lightCopy->shadows(), LightShadows::Soft);
    EXPECT_EQ(lightCopy->renderMode(), LightRenderMode::ForceVertex);
    EXPECT_EQ(lightCopy->cullingMask(), 0x55);
    EXPECT_EQ(lightCopy->shape(), LightShape::Box);

    using PF = FieldCase<ReflectionProbe, float>;
    CheckRoundTrip<ReflectionProbe>(std::vector<PF>{
        {"intensity", 0.75f, &ReflectionProbe::SetIntensity, &ReflectionProbe::intensity},
        {"shadowDistance", 80, &ReflectionProbe::SetShadowDistance, &ReflectionProbe::shadowDistance},
        {"nearClipPlane", 0.5f, &ReflectionProbe::SetNearClipPlane, &ReflectionProbe::nearClipPlane},
        {"farClipPlane", 500, &ReflectionProbe::SetFarClipPlane, &ReflectionProbe::farClipPlane}});
    auto probe = SceneObject::Create("probe")->AddComponent<ReflectionProbe>();
    // Reading the defaults first shows that the size (4, 5, 6) and resolution 256 found on the
    // copy later can only have come through the JSON.
    EXPECT_EQ(probe->size(), Vector3(10, 10, 10));
    EXPECT_EQ(probe->resolution(), 128);
    auto cube = Object::Create<Cubemap>(64);
    cube->SetName("Probe-0");
    probe->SetImportance(3);
    probe->SetSize({4, 5, 6});
    probe->SetCenter({1, 2, 3});
    probe->SetResolution(256);
    probe->SetHdr(false);
    probe->SetClearFlags(ReflectionProbeClearFlags::SolidColor);
    probe->SetBackgroundColor(Color(1, 0, 0, 1));
    probe->SetCullingMask(7);
    probe->SetBakedTexture(cube);
    auto probeCopy = SceneObject::Create("copy")->AddComponent<ReflectionProbe>();
    Fields::FromJsonOverwrite(Fields::ToJson(*probe), *probeCopy);
    EXPECT_EQ(probeCopy->importance(), 3);
    EXPECT_EQ(probeCopy->size(), Vector3(4, 5, 6));
    EXPECT_EQ(probeCopy->center(), Vector3(1, 2, 3));
    EXPECT_EQ(probeCopy->resolution(), 256);
    EXPECT_FALSE(probeCopy->hdr());
    EXPECT_EQ(probeCopy->clearFlags(), ReflectionProbeClearFlags::SolidColor);
    EXPECT_EQ(probeCopy->backgroundColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(probeCopy->cullingMask(), 7);
    // The name is read through the copy's own texture reference, so the reference itself has to
    // survive the JSON, not just the plain values.
    EXPECT_EQ(probeCopy->bakedTexture()->name(), "Probe-0");
}

TEST_F(LightingRecordsTest, SceneWideSettingsReadBackAndResetToTheDefaults) {
    SphericalHarmonics probe;
    // Indices are a row from 0 to 2 and a coefficient from 0 to 8, so (2, 8) is the last valid
    // pair and row 3 throws below. The JSON form holds one number per pair: 3 * 9 = 27.
    probe(2, 8) = 0.5f;
    probe(0, 0) = 1;
    SphericalHarmonics same = probe;
    EXPECT_EQ(same, probe);
    // Changing the copy must leave the source alone, which shows that assignment copies the
    // coefficients instead of sharing them.
    same(1, 4) = 0.1f;
    EXPECT_NE(same, probe);
    EXPECT_THROW(probe(3, 0), ArgumentOutOfRangeException);
    EXPECT_EQ(Fields::Parse(Fields::Dump(FieldTraits<SphericalHarmonics>::ToJson(probe))).size(), 27u);
    SphericalHarmonics read;
    FieldTraits<SphericalHarmonics>::FromJson(read, FieldTraits<SphericalHarmonics>::ToJson(probe), "probe");
    EXPECT_EQ(read, probe);

    auto sky = Material::Create(Shader::Find("Skybox/Procedural"));
    const Color c(0.3f, 0.4f, 0.5f, 1);
    RenderSettings::SetSkybox(sky);
    RenderSettings::SetAmbientMode(AmbientMode::Trilight);
    RenderSettings::SetAmbientProbe(probe);
    RenderSettings::SetAmbientEquatorColor(c);
    RenderSettings::SetAmbientGroundColor(c);
    RenderSettings::SetAmbientIntensity(1.5f);
    RenderSettings::SetAmbientLight(c);
    RenderSettings::SetAmbientSkyColor(c);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogColor(c);
    RenderSettings::SetFogDensity(0.2f);
    RenderSettings::SetFogEndDistance(120);
    RenderSettings::SetFogStartDistance(5);
    RenderSettings::SetSubtractiveShadowColor(c);
    EXPECT_EQ(RenderSettings::skybox(), sky);
    EXPECT_EQ(RenderSettings::ambientMode(), AmbientMode::Trilight);
    EXPECT_EQ(RenderSettings::ambientProbe(), probe);
    // The loop variable hides the SphericalHarmonics of the same name declared above; inside the
    // loop it is a Color.
    for (Color read : {RenderSettings::ambientEquatorColor(), RenderSettings::ambientGroundColor(),
                       RenderSettings::ambientLight(), RenderSettings::ambientSkyColor(),
                       RenderSettings::fogColor(), RenderSettings::subtractiveShadowColor()})
        EXPECT_EQ(read, c);
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), 1.5f);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.2f);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 120);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 5);

    // Fog, skybox and ambient probe all hold non-default values at this point, so the checks after
    // the reset cannot pass by accident.
    Application::ResetForTests();
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_FALSE(RenderSettings::skybox());
    EXPECT_EQ(RenderSettings::ambientProbe(), SphericalHarmonics());
}

TEST_F(LightingRecordsTest, ALightTweenedThroughItsAccessorsMovesLinearly) {
    auto light = SceneObject::Create("sun")->AddComponent<Light>();
    // The tween starts from what the getter returns and heads for 3 over 1 second. The expected
    // values rely on a new light having intensity 1: step 5 gives 1 + 0.2 * 5 = 2, and step 10
    // reaches 3. The tolerance absorbs rounding from adding up float steps.
    Tweens::To([light] { return light->intensity(); }, [light](float v) { light->SetIntensity(v); }, 3.0f,
               1.0f)
        .SetEase(EaseType::Linear);
    for (int step = 1; step <= 10; ++step) {
        Application::Step(0.1f);
        EXPECT_NEAR(light->intensity(), 1 + 0.2f * step, 1e-4) << step;
    }
}

TEST_F(LightingRecordsTest, LightmapsProbesAndStaticBatches) {
    auto a = Object::Create<Texture2D>(512, 512);
    auto b = Object::Create<Texture2D>(256, 256);
    // The second entry uses the first texture as its direction map, so mixing up the colour and
    // direction slots would show.
    LightmapSettings::SetLightmaps({{a, {}, {}}, {b, a, {}}});
    ASSERT_EQ(LightmapSettings::lightmaps().size(), 2u);
    EXPECT_EQ(LightmapSettings::lightmaps()[1].lightmapColor, b);
    EXPECT_EQ(LightmapSettings::lightmaps()[1].lightmapDir, a);

    EXPECT_FALSE(LightmapSettings::lightProbes());
    // With no probes set, going through the empty reference throws an exception the test can
    // catch.
    EXPECT_THROW(LightmapSettings::lightProbes()->SetBakedProbes({}), NullReferenceException);
    LightmapSettings::SetLightProbes(LightProbes::Create(3));
    SphericalHarmonics lit;
    lit(0, 0) = 1;
    // The array must be as long as the count given to Create: three entries are accepted, two
    // throw, and the count stays 3.
    LightmapSettings::lightProbes()->SetBakedProbes({lit, lit, lit});
    EXPECT_EQ(LightmapSettings::lightProbes()->bakedProbes()[2], lit);
    EXPECT_THROW(LightmapSettings::lightProbes()->SetBakedProbes({lit, lit}), ArgumentException);
    EXPECT_EQ(LightmapSettings::lightProbes()->count(), 3);

    auto root = SceneObject::Create("static");
    auto child = SceneObject::Create("rock");
    child->transform()->SetParent(root->transform(), false);
    // The child is inactive on purpose: Combine has to reach inactive objects below the root,
    // while the renderer outside that hierarchy stays unbatched.
    child->SetActive(false);
    auto inside = child->AddComponent<MeshRenderer>();
    auto outside = SceneObject::Create("tree")->AddComponent<MeshRenderer>();
    EXPECT_EQ(inside->lightmapIndex(), -1);
    EXPECT_EQ(inside->lightmapScaleOffset(), Vector4(1, 1, 0, 0));
    StaticBatching::Combine(root);
    EXPECT_TRUE(inside->isPartOfStaticBatch());
    EXPECT_FALSE(outside->isPartOfStaticBatch());
    inside->SetLightmapScaleOffset({0.5f, 0.5f, 0.25f, 0});
    EXPECT_EQ(inside->lightmapScaleOffset(), Vector4(0.5f, 0.5f, 0.25f, 0));
}

TEST_F(LightingRecordsTest, ThePipelineInForceAndItsFeatures) {
    auto fallback = Object::Create<ForwardPipelineAsset>();
    auto quality = Object::Create<ForwardPipelineAsset>();
    EXPECT_FALSE(GraphicsSettings::currentRenderPipeline());
    GraphicsSettings::SetDefaultRenderPipeline(fallback);
    EXPECT_EQ(GraphicsSettings::currentRenderPipeline(), Ref<PipelineAsset>(fallback));
    // The quality-level pipeline takes precedence over the default one, and clearing it with an
    // empty reference brings the default back. The casts to Ref<PipelineAsset> give both sides of
    // the comparison the same type.
    QualitySettings::SetRenderPipeline(quality);
    EXPECT_EQ(GraphicsSettings::currentRenderPipeline(), Ref<PipelineAsset>(quality));
    QualitySettings::SetRenderPipeline({});
    EXPECT_EQ(GraphicsSettings::currentRenderPipeline(), Ref<PipelineAsset>(fallback));

    // Setters clamp instead of rejecting: a scale of 3 becomes 2, 0 becomes 0.1, and 12 additional
    // lights become 8.
    quality->SetRenderScale(3);
    EXPECT_FLOAT_EQ(quality->renderScale(), 2);
    quality->SetRenderScale(0);
    EXPECT_FLOAT_EQ(quality->renderScale(), 0.1f);
    quality->SetMaxAdditionalLightsCount(12);
    EXPECT_EQ(quality->maxAdditionalLightsCount(), 8);
    EXPECT_FLOAT_EQ(fallback->shadowDistance(), 50);

    auto data = Object::Create<PipelineRendererData>();
    auto other = Object::Create<RendererFeature>();
    auto post = Object::Create<PostProcessFeature>();
    data->SetRendererFeatures({other, post});
    quality->SetRenderer(data);
    // The field is fetched by its serialized name as a std::any, and any_cast throws unless the
    // type named here matches the stored one exactly, so changing the field's element type means
    // changing this line too.
    auto features =
        std::any_cast<std::vector<Ref<RendererFeature>>>(Fields::Get(*data, "m_RendererFeatures"));
    ASSERT_EQ(features.size(), 2u);
    EXPECT_EQ(features[1], Ref<RendererFeature>(post));

    auto low = Object::Create<PostProcessSettings>();
    auto ultra = Object::Create<PostProcessSettings>();
    // Create records the settings in force at the time of each call, so replacing them afterwards
    // leaves the earlier entry alone. Two calls give a count of 2 and the list low, ultra in call
    // order.
    post->SetSettings(low);
    post->Create();
    post->SetSettings(ultra);
    post->Create();
    EXPECT_EQ(post->createCount(), 2);
    EXPECT_EQ(post->createdWith(), (std::vector<Ref<PostProcessSettings>>{low, ultra}));
}

} // namespace
