/*
 * Checks the resource system on files written into a temporary folder that serves as the resources
 * root. Paths are relative to this root and carry no extension. The same file can be read as plain
 * text, as a JSON object or as a typed asset, depending on the call. A missing file gives an empty
 * result, while a path that leaves the root throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Resources.h"
#include "engine/testing/EngineTest.h"
#include "engine/tests/TemporaryFolder.h"
#include "game/context/ApplicationSystem.h"
#include "game/context/ResourceSystem.h"

using namespace Tarsk::Systems;

namespace {

struct Manifest {
    // The defaults show which members the JSON really set: one that was not matched keeps its
    // value from here.
    std::string modelHash = "none";
    int version = 1;
    ENGINE_FIELDS(Manifest, modelHash, version)
};

class Tuning : public Engine::DataAsset {
public:
    // Differs from the 2.5 and 4 in the files, so a value that was not read would be noticed.
    float speed = 1;
    ENGINE_DERIVED_FIELDS(Tuning, Engine::DataAsset, speed)
};

class ResourceSystemTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Resources::SetRoot(assets.path());
    }
    void TearDown() override {
        // The root is static, and the temporary folder goes away with the fixture right after
        // this.
        Engine::Resources::SetRoot("");
        EngineTest::TearDown();
    }
    Engine::Testing::TemporaryFolder assets;
    std::shared_ptr<IResourceSystem> resources = std::make_shared<ResourceSystem>();
};

TEST_F(ResourceSystemTest, AMissingPathGivesNone) {
    EXPECT_EQ(resources->LoadText("Content/missing"), std::nullopt);
    EXPECT_EQ(resources->LoadJsonObject<Manifest>("Content/missing"), std::nullopt);
    EXPECT_FALSE(resources->Load("Content/missing"));
    EXPECT_FALSE(resources->Load<Tuning>("Content/missing"));
    EXPECT_THROW(resources->LoadText("../outside"), Engine::ArgumentException);
}

TEST_F(ResourceSystemTest, LoadTextReadsAFreshAssetEveryTime) {
    assets.Write("Content/manifest.json", R"({"modelHash": "a"})");
    EXPECT_EQ(resources->LoadText("Content/manifest"), R"({"modelHash": "a"})");
    // Rewritten without unloading anything, so a cached text would still show "a".
    assets.Write("Content/manifest.json", R"({"modelHash": "b"})");
    EXPECT_EQ(resources->LoadText("Content/manifest"), R"({"modelHash": "b"})");
}

TEST_F(ResourceSystemTest, LoadJsonObjectMatchesMembersByExactName) {
    assets.Write("Content/manifest.json", R"({"ModelHash": "other case", "version": 7, "extra": true})");
    std::optional<Manifest> manifest = resources->LoadJsonObject<Manifest>("Content/manifest");
    ASSERT_TRUE(manifest);
    // Of the three JSON members only version matches and replaces its default 1 with 7; the
    // unknown extra does not make the load fail.
    EXPECT_EQ(manifest->modelHash, "none") << "a member spelt in another case is ignored";
    EXPECT_EQ(manifest->version, 7);
}

TEST_F(ResourceSystemTest, AssetsLoadAsTextOrDataAssetsAndUnloadingDestroysThem) {
    assets.Write("settings/tuning.json", R"({"speed": 2.5})");
    Engine::Ref<Tuning> tuning = resources->Load<Tuning>("settings/tuning");
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->speed, 2.5f);
    Engine::Ref<Engine::TextAsset> text = resources->Load<Engine::TextAsset>("settings/tuning");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), R"({"speed": 2.5})");
    // Without a type argument the JSON file comes back as a text asset.
    EXPECT_TRUE(resources->Load("settings/tuning").Cast<Engine::TextAsset>());

    resources->UnloadAsset(tuning);
    // The reference outlives the asset and reports that it is gone.
    EXPECT_FALSE(tuning.alive());
    assets.Write("settings/tuning.json", R"({"speed": 4})");
    EXPECT_EQ(resources->Load<Tuning>("settings/tuning")->speed, 4.0f) << "unloaded, so read again";
}

TEST_F(ResourceSystemTest, TheApplicationSystemReportsTheDeviceLanguage) {
    Engine::Application::SetSystemLanguage(Engine::SystemLanguage::German);
    EXPECT_EQ(ApplicationSystem().SystemLanguage(), Engine::SystemLanguage::German);
}

} // namespace
