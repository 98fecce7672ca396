// The two lightmap loaders, traced frame by frame with textures that load after 3, 1 and 2 frames.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/base/Exceptions.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatching.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "game/context/TemplateSystem.h"
#include "minigame/location/LightmapPresetLoader_LoadAllUnloadAll.h"
#include "minigame/location/LightmapPresetLoader_UnloadAllLoadAll.h"
#include "minigame/tests/support/LightingFixture.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Engine::Assets;
using Engine::LightmapSettings;
using Engine::Ref;
using Engine::SceneObject;
using Systems::LightmapPresetData;

// Each test starts with one renderer, one light probe and textures with known load times, then
// steps time with Frames and reads the state between two steps from LightmapSettings, the renderer
// and the asset counters.
class LightmapLoaderTest : public Engine::Testing::EngineTest {
protected:
    std::shared_ptr<Systems::TemplateSystem> templates = std::make_shared<Systems::TemplateSystem>();
    Ref<Engine::MeshRenderer> renderer;
    LightingLogCapture lines;

    void SetUp() override {
        EngineTest::SetUp();
        RegisterTexture("old_0");
        RegisterTexture("new_a", 3);
        RegisterTexture("new_b", 1);
        RegisterTexture("new_c", 2);
        renderer = SceneObject::Create("Ground")->AddComponent<Engine::MeshRenderer>();
        LightmapSettings::SetLightProbes(Engine::LightProbes::Create(1));
    }

    // Derives the values to look for from the number of keys, so a test can tell which set is in
    // force. Three keys give lightmap index 2 and probe value 3; one key gives index 0 and value
    // 1. An empty list would give index -1.
    std::shared_ptr<LightmapPresetData> Set(const std::string& name, std::vector<std::string> keys,
                                            bool withProbes = true) {
        auto set = std::make_shared<LightmapPresetData>();
        set->name = name;
        for (auto& key : keys) set->lightmaps.push_back({key});
        set->renderersInfo = {{renderer, static_cast<int>(keys.size()) - 1, Engine::Vector4(0.5f, 0.5f, 0.25f, 0)}};
        if (withProbes) {
            set->bakedProbes.resize(1);
            // The same coefficient that AppliedProbe reads back, so the two have to change
            // together.
            set->bakedProbes[0](2, 8) = static_cast<float>(keys.size());
        }
        return set;
    }

    // Applies the old set through the loader, so its texture counts as loaded by the template system.
    template <class Loader>
    std::shared_ptr<Loader> WithOldSet() {
        auto loader = std::make_shared<Loader>(templates);
        Engine::Task<> task = loader->Load(Set("lm_old", {"old_0"}));
        Frames(2);
        // EXPECT and not ASSERT, since the gtest ASSERT macros return without a value and this
        // function returns the loader.
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        lines.Take();
        return loader;
    }

    // A slot without a colour texture gets a placeholder name instead of being left out, so the
    // list keeps the length and order of the applied lightmaps.
    static std::vector<std::string> Applied() {
        std::vector<std::string> names;
        for (const auto& lightmap : LightmapSettings::lightmaps())
            names.push_back(lightmap.lightmapColor ? lightmap.lightmapColor->name() : "<none>");
        return names;
    }
    static int Loads(const char* key) { return Assets::Stats(key).loads; }
    float AppliedProbe() const { return LightmapSettings::lightProbes()->bakedProbes()[0](2, 8); }
};

// Checks timing as well as result. One frame passes after the release and the three loads then run
// together, so the whole takes 1 + max(3, 1, 2) = 4 frames; one after the other they would take 1
// + 3 + 1 + 2 = 7.
TEST_F(LightmapLoaderTest, UnloadFirstFreesTheOldSetThenLoadsTheNewOneSideBySide) {
    auto loader = WithOldSet<Systems::LightmapPresetLoader_UnloadAllLoadAll>();
    Engine::Task<> task = loader->Load(Set("lm_day", {"new_a", "new_b", "new_c"}));
    EXPECT_TRUE(Applied().empty());
    EXPECT_EQ(Assets::Stats("old_0").releases, 1);
    EXPECT_EQ(Loads("new_a"), 0); // one frame passes after the release

    // One frame of waiting and two of loading: new_b and new_c are ready, but nothing is applied
    // before new_a is there too.
    Frames(3);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(Applied().empty());
    Frames(1); // the slowest load's third frame
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Loads("new_a") + Loads("new_b") + Loads("new_c"), 3);
    EXPECT_EQ(Applied(), (std::vector<std::string>{"new_a", "new_b", "new_c"}));
    EXPECT_EQ(renderer->lightmapIndex(), 2);
    EXPECT_EQ(renderer->lightmapScaleOffset(), Engine::Vector4(0.5f, 0.5f, 0.25f, 0));
    EXPECT_EQ(AppliedProbe(), 3);
    EXPECT_TRUE(lines.Take().empty());
}

// Loading takes max(3, 1, 2) = 3 frames with old_0 still applied. The lightmaps are then swapped
// and the old one released, and one more frame passes before renderers and probes follow, 4 frames
// in total.
TEST_F(LightmapLoaderTest, LoadFirstKeepsTheOldSetUntilTheNewOneIsReady) {
    auto loader = WithOldSet<Systems::LightmapPresetLoader_LoadAllUnloadAll>();
    Engine::Task<> task = loader->Load(Set("lm_day", {"new_a", "new_b", "new_c"}));
    Frames(2);
    EXPECT_EQ(Applied(), (std::vector<std::string>{"old_0"}));
    EXPECT_EQ(Assets::Stats("old_0").releases, 0);
    Frames(1);
    EXPECT_EQ(Applied(), (std::vector<std::string>{"new_a", "new_b", "new_c"}));
    EXPECT_EQ(Assets::Stats("old_0").releases, 1);
    // Still the old set's values: its one key gave index 0 and probe value 1, while three new
    // lightmaps are already applied.
    EXPECT_EQ(renderer->lightmapIndex(), 0); // renderers and probes after the release's frame
    EXPECT_EQ(AppliedProbe(), 1);
    Frames(1);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(renderer->lightmapIndex(), 2);
    EXPECT_EQ(AppliedProbe(), 3);
}

// Both loaders fault when one of the three textures fails, but they leave different lightmaps
// behind: unloading first has already dropped the old set and ends with none, loading first still
// shows old_0.
TEST_F(LightmapLoaderTest, AFailingTextureFailsTheLoad) {
    Assets::SetFailure("new_b", std::make_exception_ptr(Engine::InvalidOperationException("no such texture")));
    {
        auto loader = WithOldSet<Systems::LightmapPresetLoader_UnloadAllLoadAll>();
        Engine::Task<> task = loader->Load(Set("lm_day", {"new_a", "new_b", "new_c"}));
        Frames(5);
        ASSERT_TRUE(task.IsFaulted());
        EXPECT_TRUE(Applied().empty());
        // The textures that did load are given back: nothing holds them.
        EXPECT_EQ(Assets::Stats("new_a").releases, 1);
        EXPECT_EQ(Assets::Stats("new_c").releases, 1);
    }
    LightmapSettings::SetLightmaps({});
    {
        auto loader = WithOldSet<Systems::LightmapPresetLoader_LoadAllUnloadAll>();
        // The counter runs on from the first block, where old_0 was already released, so the check
        // compares with this starting value and not with zero.
        const int released = Assets::Stats("old_0").releases;
        Engine::Task<> task = loader->Load(Set("lm_day", {"new_a", "new_b", "new_c"}));
        Frames(5);
        ASSERT_TRUE(task.IsFaulted());
        EXPECT_EQ(Applied(), (std::vector<std::string>{"old_0"}));
        EXPECT_EQ(Assets::Stats("old_0").releases, released);
    }
}

// The wait does not depend on there being something to release: Unload does not finish within the
// call, and the caller has to let a frame pass.
TEST_F(LightmapLoaderTest, UnloadWithNothingAppliedWaitsOneFrame) {
    Systems::LightmapPresetLoader_UnloadAllLoadAll loader(templates);
    Engine::Task<> task = loader.Unload();
    EXPECT_FALSE(task.IsCompleted());
    Frames(1);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(Applied().empty());
}

// Neither probe problem may fail the task: a set without baked probes gives a warning, a scene
// without light probes an error line, and the lightmaps are applied in both cases.
TEST_F(LightmapLoaderTest, ProbeProblemsAreLoggedAndLoadingGoesOn) {
    Systems::LightmapPresetLoader_UnloadAllLoadAll loader(templates);
    Engine::Task<> task = loader.Load(Set("lm_day", {"old_0"}, false));
    Frames(2);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Applied(), (std::vector<std::string>{"old_0"}));
    EXPECT_EQ(renderer->lightmapIndex(), 0);
    // Take also empties the capture, so the check after the second load sees that load's line
    // alone.
    EXPECT_EQ(lines.Take(),
              (std::vector<std::string>{"Warn: Something might be wrong with baked probes from lightmap <lm_day>"}));

    LightmapSettings::SetLightProbes({});
    Engine::Task<> noProbes = loader.Load(Set("lm_day", {"old_0"}));
    Frames(2);
    ASSERT_TRUE(noProbes.IsCompletedSuccessfully());
    EXPECT_EQ(Applied(), (std::vector<std::string>{"old_0"}));
    EXPECT_EQ(lines.Take(), (std::vector<std::string>{"Error: Couldn't load light probes for lightmap lm_day. "
                                                      "Message: Object reference not set to an instance of an object."}));
}

// The batched renderer takes index 4 but stays at scale and offset (1, 1, 0, 0), although the set
// asks for (0.1, 0.1, 0, 0). The destroyed renderer stands first in the list, so skipping it must
// not end the walk over the rest.
TEST_F(LightmapLoaderTest, RenderersInBatchesKeepTheirRegionAndDestroyedOnesAreSkipped) {
    auto batched = SceneObject::Create("Batched");
    auto batchedRenderer = batched->AddComponent<Engine::MeshRenderer>();
    Engine::StaticBatching::Combine(batched);
    auto gone = SceneObject::Create("Gone")->AddComponent<Engine::MeshRenderer>();
    LightmapPresetData set;
    set.renderersInfo = {{gone, 1, Engine::Vector4()}, {batchedRenderer, 4, Engine::Vector4(0.1f, 0.1f, 0, 0)},
                         {renderer, 5, Engine::Vector4(0.2f, 0.2f, 0, 0)}};
    Engine::Object::DestroyImmediate(gone->sceneObject());
    Systems::LightmapPresetLoader_Base::LoadRenderersInfo(set);
    EXPECT_EQ(batchedRenderer->lightmapIndex(), 4);
    EXPECT_EQ(batchedRenderer->lightmapScaleOffset(), Engine::Vector4(1, 1, 0, 0));
    EXPECT_EQ(renderer->lightmapIndex(), 5);
    EXPECT_EQ(renderer->lightmapScaleOffset(), Engine::Vector4(0.2f, 0.2f, 0, 0));
}

} // namespace
} // namespace Tarsk::Minigame::Testing
