// The lighting system over a location with three presets: "day" and "noon" share the lightmap set
// "lm_day", "night" names a set that does not exist.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/GraphicsSettings.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/context/TemplateSystem.h"
#include "minigame/location/LightingSystem.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/tests/support/LightingFixture.h"
#include "minigame/tests/support/LocationFixture.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Systems::LightData;
using Systems::LightingPresetData;
using Systems::LightmapPresetData;

// The loader's type name is part of the logged text, so renaming that type changes this expected
// line too.
constexpr const char* LoadingDay =
    "Info: Loading lightmap <lm_day> using Tarsk.Systems.LightmapPresetLoader_UnloadAllLoadAll";

// Fixture that brings up a context with the template, location and lighting systems. Tests call
// Start, then LoadLocation, then Change. The scene registered in SetUp is built when the location
// loads, so sun, ground and data are null until LoadLocation has run.
class LightingSystemTest : public Engine::Testing::EngineTest {
protected:
    std::shared_ptr<GroundContext> context;
    std::shared_ptr<Systems::LocationSystem> location;
    std::shared_ptr<Systems::LightingSystem> lighting;
    Ref<Engine::Light> sun;
    Ref<Engine::MeshRenderer> ground;
    Ref<Systems::LightingData> data;
    LightingLogCapture lines;

    // Builds a preset from the light as it stands. The intensity doubles as the height of the
    // placement, so one number identifies both: "day" with 2 puts the sun at (0, 2, 0). The scene
    // settings are captured too, and only the fog density is changed.
    static LightingPresetData Preset(const std::string& name, const std::string& lightmap, const Ref<Engine::Light>& light,
                                     float intensity, float fogDensity) {
        LightingPresetData preset;
        preset.name = name;
        preset.lightmapName = lightmap;
        LightData record = LightData::Capture(light);
        record.intensity = intensity;
        record.color = Engine::Color(1, 0.5f, 0.25f, 1);
        preset.lights.push_back(record);
        Systems::TransformData placement = Systems::TransformData::Capture(light->transform());
        placement.localPosition = Engine::Vector3(0, intensity, 0);
        preset.lightsTransforms.push_back(placement);
        preset.environmentData = Systems::EnvironmentData::StoreCurrentSceneState();
        preset.environmentData.fogDensity = fogDensity;
        return preset;
    }

    void SetUp() override {
        EngineTest::SetUp();
        // The only lightmap texture registered, and so the one whose load and release counts the
        // tests follow.
        RegisterTexture("lm_day_0");
        Engine::SceneManager::AddBuildScene("lit_location", [this] {
            auto lightObject = SceneObject::Create("Sun");
            sun = lightObject->AddComponent<Engine::Light>();
            // The authored value differs from the 2, 3 and 0.5 of the presets, so a test can tell
            // an untouched sun from a blended one.
            sun->SetIntensity(1);
            // A light on an inactive object, there to be left out when the authored scene is
            // captured as the source of the first blend.
            auto lamp = SceneObject::Create("Lamp");
            lamp->AddComponent<Engine::Light>();
            lamp->SetActive(false);
            ground = SceneObject::Create("Ground")->AddComponent<Engine::MeshRenderer>();
            // One probe, to match the single entry in the set's bakedProbes below. The tests look
            // for that entry's 0.75 to see that the set's data replaced what was created here.
            Engine::LightmapSettings::SetLightProbes(Engine::LightProbes::Create(1));
            data = SceneObject::Create("Lighting")->AddComponent<Systems::LightingData>();
            data->lightingPresets = {Preset("day", "lm_day", sun, 2, 0.2f), Preset("noon", "lm_day", sun, 3, 0.3f),
                                     Preset("night", "lm_none", sun, 0.5f, 0.5f)};
            LightmapPresetData set;
            set.name = "lm_day";
            set.lightmaps = {{"lm_day_0"}};
            set.renderersInfo = {{ground, 0, Engine::Vector4(0.5f, 0.5f, 0, 0)}};
            set.bakedProbes.resize(1);
            set.bakedProbes[0](0, 0) = 0.75f;
            data->lightmapPresets = {set};
        });
    }

    // The systems are added by the callback, so it has to be assigned before Create and Init;
    // location and lighting are null until it has run. The lighting system comes last, after the
    // location system it listens to.
    void Start() {
        auto settings = Engine::Object::Create<Project::Settings::MinigameSettings>();
        context = std::make_shared<GroundContext>();
        context->addSystems = [&](GroundContext& c) {
            c.Add<Systems::TemplateSystem>(std::make_shared<Systems::TemplateSystem>());
            location = c.Add<Systems::LocationSystem>(std::make_shared<Systems::LocationSystem>(settings));
            lighting = c.Add<Systems::LightingSystem>(std::make_shared<Systems::LightingSystem>());
        };
        context->Create(nullptr);
        Engine::Task<> init = context->Init();
        Await(init);
        init.Result();
    }

    void LoadLocation() {
        Systems::LocationSystem::LocationContentModel l;
        l.id = "forest";
        l.assetBundle = Content::Model::AssetBundleEntry("bundle", "lit_location");
        Engine::Task<> task = location->LoadLocation(l);
        Await(task);
        task.Result();
        // Throws away what loading the location logged, so that tests can compare the whole log
        // with just the messages of their own changes.
        lines.Take();
    }

    void Change(const std::string& name) {
        Engine::Task<> task = lighting->LoadLightingPreset(name);
        Await(task);
        task.Result();
    }

    std::string CurrentName() const {
        auto current = lighting->CurrentLightingPreset();
        return current && current->Data() ? current->Data()->name : "<none>";
    }
};

// Three requests that must leave the scene alone: one before a location is loaded, one for an
// unknown name, and one for the preset already shown. The first two log an error, the third logs
// nothing.
TEST_F(LightingSystemTest, RequestsThatChangeNothing) {
    Start();
    Change("day");
    EXPECT_EQ(lines.Take(), (std::vector<std::string>{"Error: LightingData object is null."}));
    EXPECT_EQ(lighting->CurrentLightingPreset(), nullptr);

    LoadLocation();
    Change("dusk");
    EXPECT_EQ(lines.Take(), (std::vector<std::string>{"Error: Lighting preset <dusk> does not exist."}));
    EXPECT_EQ(lighting->CurrentLightingPreset(), nullptr);
    EXPECT_EQ(sun->intensity(), 1);

    Change("day");
    lines.Take();
    // Kept to compare objects and not just names: a repeated request must not even replace the
    // current object with an equal one.
    auto current = lighting->CurrentLightingPreset();
    Change("day");
    EXPECT_TRUE(lines.Take().empty());
    EXPECT_EQ(lighting->CurrentLightingPreset(), current);
    EXPECT_EQ(Engine::Assets::Stats("lm_day_0").loads, 1);
}

TEST_F(LightingSystemTest, FirstChangeLoadsTheLightmapsAndBlendsFromTheAuthoredScene) {
    Start();
    LoadLocation();
    Engine::Task<> task = lighting->LoadLightingPreset("day");
    // While the change runs, the blender itself is reported as current. Once it has ended, a
    // different object carrying the preset takes its place, as the checks after the wait show.
    EXPECT_EQ(lighting->CurrentLightingPreset(), lighting->Blender());
    Await(task);
    task.Result();

    // Lightmaps are loaded before the preset is blended. The two spaces before "to" come from the
    // nameless source.
    EXPECT_EQ(lines.Take(), (std::vector<std::string>{LoadingDay, "Info: Loading lighting preset <day>",
                                                      "Info: Blending between lighting presets:  to day"}));
    // The blend started from the scene as it was: the authored sun, captured without a name.
    const auto& from = lighting->Blender()->From();
    ASSERT_NE(from, nullptr);
    EXPECT_EQ(from->name, "");
    // Just the sun: the scene also holds a lamp, but its object is inactive.
    ASSERT_EQ(from->lights.size(), 1u);
    EXPECT_EQ(from->lights[0].light, sun);
    EXPECT_EQ(from->lights[0].intensity, 1);

    auto current = lighting->CurrentLightingPreset();
    ASSERT_NE(current, nullptr);
    EXPECT_NE(current, lighting->Blender());
    EXPECT_EQ(CurrentName(), "day");
    EXPECT_EQ(lighting->CurrentLightmapPreset(), "lm_day");
    EXPECT_FLOAT_EQ(sun->intensity(), 2);
    EXPECT_EQ(sun->transform()->localPosition(), Engine::Vector3(0, 2, 0));
    EXPECT_FLOAT_EQ(Engine::RenderSettings::fogDensity(), 0.2f);
    ASSERT_EQ(Engine::LightmapSettings::lightmaps().size(), 1u);
    EXPECT_EQ(Engine::LightmapSettings::lightmaps()[0].lightmapColor->name(), "lm_day_0");
    EXPECT_EQ(ground->lightmapIndex(), 0);
    EXPECT_EQ(Engine::LightmapSettings::lightProbes()->bakedProbes()[0](0, 0), 0.75f);
}

// Walks day, noon, night and back to day to show when lightmaps are kept, dropped and loaded
// again.
TEST_F(LightingSystemTest, LightmapsFollowThePresets) {
    Start();
    LoadLocation();
    Change("day");
    lines.Take();

    Change("noon");
    EXPECT_EQ(lines.Take(), (std::vector<std::string>{"Info: Loading lighting preset <noon>",
                                                      "Info: Blending between lighting presets: day to noon"}));
    // Both presets name "lm_day", so no lightmap line is logged and the load count stays at 1.
    EXPECT_EQ(Engine::Assets::Stats("lm_day_0").loads, 1);
    EXPECT_FLOAT_EQ(sun->intensity(), 3);

    // A missing set does not stop the change: a warning is logged, the present lightmaps are
    // unloaded, and the preset is still blended in.
    Change("night");
    EXPECT_EQ(lines.Take(),
              (std::vector<std::string>{"Warn: Lightmap <lm_none> does not exist.", "Info: Unloading lightmaps.",
                                        "Info: Loading lighting preset <night>",
                                        "Info: Blending between lighting presets: noon to night"}));
    EXPECT_TRUE(Engine::LightmapSettings::lightmaps().empty());
    EXPECT_EQ(Engine::Assets::Stats("lm_day_0").releases, 1);
    // The current name is emptied and not set to "lm_none". The next request for "lm_day"
    // therefore counts as a change and loads the texture a second time.
    EXPECT_EQ(lighting->CurrentLightmapPreset(), std::nullopt);
    EXPECT_FLOAT_EQ(sun->intensity(), 0.5f);

    Change("day");
    EXPECT_EQ(lines.Take().front(), LoadingDay);
    EXPECT_EQ(Engine::Assets::Stats("lm_day_0").loads, 2);
    EXPECT_EQ(Engine::LightmapSettings::lightmaps().size(), 1u);
    EXPECT_EQ(CurrentName(), "day");
}

// SetLightingPreset hands back no task to wait on, so the test runs frames instead: 150 of 0.02 s
// give 3 s, enough for both blends one after the other.
TEST_F(LightingSystemTest, ChangesAskedInOneFrameRunInCallOrder) {
    Start();
    LoadLocation();
    Change("day");
    lines.Take();

    lighting->SetLightingPreset("noon");
    lighting->SetLightingPreset("night");
    Frames(150, 0.02f);
    // The second change starts only when the first is done: its blend runs from "noon", not from
    // "day", and none of its messages fall between those of the first.
    EXPECT_EQ(lines.Take(),
              (std::vector<std::string>{"Info: Loading lighting preset <noon>",
                                        "Info: Blending between lighting presets: day to noon",
                                        "Warn: Lightmap <lm_none> does not exist.", "Info: Unloading lightmaps.",
                                        "Info: Loading lighting preset <night>",
                                        "Info: Blending between lighting presets: noon to night"}));
    EXPECT_EQ(CurrentName(), "night");
    EXPECT_FLOAT_EQ(sun->intensity(), 0.5f);
    // Nobody awaits these changes, so a failure in one would turn up here and not in the test
    // itself.
    EXPECT_TRUE(Engine::UnobservedFailures::Take().empty());
}

TEST_F(LightingSystemTest, AFailedTextureFailsTheChangeAndLeavesTheBlenderCurrent) {
    Start();
    LoadLocation();
    auto probeObject = SceneObject::Create("Probe");
    auto probe = probeObject->AddComponent<Engine::ReflectionProbe>();
    // A copy of "day", so its lightmaps exist and the probe texture is the one thing that can
    // fail. It needs its own name because presets are looked up by name.
    LightingPresetData broken = data->lightingPresets[0];
    broken.name = "broken";
    broken.lights[0].intensity = 4;
    Systems::ReflectionProbeData record = Systems::ReflectionProbeData::Capture(probe);
    record.bakedTextureId = "probe_missing";
    broken.reflectionProbes.push_back(record);
    data->lightingPresets.push_back(broken);

    // Change is not used here because it asks for the task's result, while this test has to look
    // at the faulted task.
    Engine::Task<> task = lighting->LoadLightingPreset("broken");
    Await(task);
    EXPECT_TRUE(task.IsFaulted());
    // After a successful change another object takes the blender's place; after a failed one that
    // step is not reached.
    EXPECT_EQ(lighting->CurrentLightingPreset(), lighting->Blender());
    EXPECT_FLOAT_EQ(sun->intensity(), 4); // the light still reached its end
    EXPECT_EQ(probe->bakedTexture(), nullptr);
}

TEST_F(LightingSystemTest, StoppingUnloadsInTheBackgroundAndStopsHearingTheLocation) {
    auto pipeline = Engine::Object::Create<Engine::ForwardPipelineAsset>();
    // The pipeline has to be set before the two setters are called, since they write straight to
    // the default pipeline's asset.
    Engine::GraphicsSettings::SetDefaultRenderPipeline(pipeline);
    Start();
    lighting->SetShadowDistance(12);
    lighting->SetMaxAdditionalLightsPerObject(2);
    EXPECT_EQ(pipeline->shadowDistance(), 12);
    EXPECT_EQ(pipeline->maxAdditionalLightsCount(), 2);

    LoadLocation();
    Change("day");
    Engine::Task<> stop = context->Stop();
    // The stop is complete before the lightmaps are gone: the unload carries on by itself and
    // needs one more frame.
    Await(stop);
    EXPECT_FALSE(Engine::LightmapSettings::lightmaps().empty()); // released, waiting out its frame
    Frames(1);
    EXPECT_TRUE(Engine::LightmapSettings::lightmaps().empty());
    EXPECT_EQ(Engine::Assets::Stats("lm_day_0").releases, 1);

    // A later announcement no longer reaches the lighting system, which keeps the presets it had.
    location->LightingData = nullptr;
    // A system still listening would now take over the null data, and the change to "noon" would
    // end with the "object is null" error instead of taking effect.
    location->loaded();
    Change("noon");
    EXPECT_EQ(CurrentName(), "noon");
}

// A lighting system dropped without a stop (a context torn down mid-start) takes its handler with it.
TEST_F(LightingSystemTest, AGoneSystemLeavesNoHandlerOnTheLocation) {
    Start();
    ASSERT_EQ(location->loaded.Count(), 2u); // the one that does nothing, and the lighting system's
    // The context and the fixture each hold a reference. Both have to go before the system is
    // destroyed and its handler removed.
    context->Remove(std::type_index(typeid(Systems::LightingSystem)));
    lighting.reset();
    EXPECT_EQ(location->loaded.Count(), 1u);
    // Announcing once more shows that the remaining handler can be called with the lighting system
    // gone.
    location->loaded();
}

// No pipeline is set here, so the two setters have nothing to write to. They must simply return,
// and must not create a pipeline.
TEST_F(LightingSystemTest, PipelineValuesNeedAForwardPipeline) {
    Start();
    lighting->SetShadowDistance(12);
    lighting->SetMaxAdditionalLightsPerObject(2);
    EXPECT_EQ(Engine::GraphicsSettings::currentRenderPipeline(), nullptr);
}

// The name alone decides equality: "a" and "b" are equal despite different lightmaps, while "day"
// and "Day" are not, as case counts. Two null presets are equal, and a null never equals a real
// one.
TEST(LightingPresetDataTest, PresetsAreEqualByName) {
    LightingPresetData a, b, c;
    a.name = b.name = "day";
    b.lightmapName = "other";
    c.name = "Day";
    struct Case {
        const LightingPresetData* left;
        const LightingPresetData* right;
        bool equal;
    } cases[] = {{nullptr, nullptr, true}, {&a, nullptr, false}, {nullptr, &a, false}, {&a, &b, true}, {&a, &c, false}};
    for (const auto& test : cases) EXPECT_EQ(Systems::PresetsEqual(test.left, test.right), test.equal);
    // Equal presets must have equal hashes, or hashed containers would treat them as different
    // keys; the lightmap name must therefore stay out of the hash.
    EXPECT_EQ(std::hash<LightingPresetData>{}(a), std::hash<LightingPresetData>{}(b));
    EXPECT_EQ(c.ToString(), "Day");
}

class LightingCaptureTest : public Engine::Testing::EngineTest {};

// An inactive object leaves its light or probe out of the capture, whereas a disabled component on
// an active object is captured with its flag cleared. That is why "B" is recorded and "Hidden" is
// not.
TEST_F(LightingCaptureTest, CapturesTheActiveLightsAndProbesWithTheirPlacements) {
    auto a = SceneObject::Create("A")->AddComponent<Engine::Light>();
    auto hidden = SceneObject::Create("Hidden")->AddComponent<Engine::Light>();
    hidden->sceneObject()->SetActive(false);
    auto b = SceneObject::Create("B")->AddComponent<Engine::Light>();
    b->SetEnabled(false);
    b->transform()->SetLocalPosition(Engine::Vector3(1, 2, 3));
    auto probe = SceneObject::Create("P")->AddComponent<Engine::ReflectionProbe>();
    auto hiddenProbe = SceneObject::Create("HP")->AddComponent<Engine::ReflectionProbe>();
    hiddenProbe->sceneObject()->SetActive(false);

    LightingPresetData preset;
    preset.StoreCurrentSceneState();
    ASSERT_EQ(preset.lights.size(), 2u);
    EXPECT_EQ(preset.lights[0].light, a);
    EXPECT_EQ(preset.lights[1].light, b);
    EXPECT_FALSE(preset.lights[1].isComponentEnabled);
    // Placements are stored in the same order as the lights, so index 1 belongs to "B" in both
    // lists.
    ASSERT_EQ(preset.lightsTransforms.size(), 2u);
    EXPECT_EQ(preset.lightsTransforms[1].transform, b->transform());
    EXPECT_EQ(preset.lightsTransforms[1].localPosition, Engine::Vector3(1, 2, 3));
    ASSERT_EQ(preset.reflectionProbes.size(), 1u);
    EXPECT_EQ(preset.reflectionProbes[0].reflectionProbe, probe);
    EXPECT_EQ(preset.reflectionProbesTransforms[0].transform, probe->transform());
}

} // namespace
} // namespace Tarsk::Minigame::Testing
