/*
 * Tests how PostprocessQuality finds the post-processing feature of the pipeline asset in use,
 * reads a level from the identity of its settings and puts in the settings of another level. The
 * search goes from the current asset to its renderer and on to that renderer's feature list, and
 * it can end without a result at each step. A change also rebuilds the feature, which createCount
 * and createdWith record. Two tests go through QualityManager, where the order of handlers and the
 * delayed pass matter.
 */
#include <gtest/gtest.h>

#include "engine/render/GraphicsSettings.h"
#include "engine/render/PipelineAsset.h"
#include "engine/render/RendererFeature.h"
#include "quality/PostprocessQuality.h"
#include "quality/UrpQuality.h"
#include "quality/tests/QualityTestSupport.h"

namespace qualitytest {
namespace {

using Engine::ForwardPipelineAsset;
using Engine::PostProcessFeature;
using Engine::PostProcessSettings;
using Engine::Ref;
using Engine::SceneObject;

// Has to equal the logged text exactly, as the test compares whole messages.
const char kOutdated[] = "URP PostProcessing hack has been outdated. Please take a look at it.";

// A pipeline renderer of another version, whose features are not stored under the known name.
class OtherRendererData : public Engine::PipelineRendererData {
public:
    OtherRendererData() = default;
    std::vector<Ref<Engine::RendererFeature>> features;
    ENGINE_FIELDS(OtherRendererData, features)
};

// Holds one settings object per level. They are created alike, so a level is recognised by which
// object the feature refers to.
class PostprocessTest : public QualityTest {
protected:
    void SetUp() override {
        QualityTest::SetUp();
        ultra = Engine::Object::Create<PostProcessSettings>();
        medium = Engine::Object::Create<PostProcessSettings>();
        low = Engine::Object::Create<PostProcessSettings>();
    }
    // A forward pipeline asset whose renderer lists another feature, then a post-processing one.
    Ref<ForwardPipelineAsset> MakeAsset(Ref<PostProcessFeature>& feature) {
        auto asset = Engine::Object::Create<ForwardPipelineAsset>();
        auto renderer = Engine::Object::Create<Engine::PipelineRendererData>();
        feature = Engine::Object::Create<PostProcessFeature>();
        // The feature parameter is an output, which lets the caller watch the new feature for
        // changes. The plain feature ahead of it means that taking the first entry of the list
        // would be wrong.
        renderer->SetRendererFeatures({Engine::Object::Create<Engine::RendererFeature>(), feature});
        asset->SetRenderer(renderer);
        return asset;
    }
    Ref<PostprocessQuality> MakeHandler() {
        auto object = SceneObject::Create("Post");
        object->SetActive(false);
        auto handler = object->AddComponent<PostprocessQuality>();
        handler->ultra = ultra;
        handler->medium = medium;
        handler->low = low;
        // Activation comes last because registering already reads the initial level, which needs
        // the three settings in place.
        object->SetActive(true);
        return handler;
    }
    Ref<PostProcessSettings> ultra, medium, low;
};

TEST_F(PostprocessTest, TheFeatureOfTheActiveAssetIsReadBySettingsIdentity) {
    Ref<PostProcessFeature> feature;
    Engine::GraphicsSettings::SetDefaultRenderPipeline(MakeAsset(feature));
    auto handler = MakeHandler();
    EXPECT_EQ(PostprocessQuality::GetPostProcessUrp(), feature);
    // The last entry is a fresh settings object that belongs to no level, so the answer is
    // Undefined and not the nearest level.
    const std::pair<Ref<PostProcessSettings>, QualityLevel> cases[] = {
        {low, QualityLevel::Low}, {medium, QualityLevel::Medium}, {ultra, QualityLevel::Ultra},
        {Engine::Object::Create<PostProcessSettings>(), QualityLevel::Undefined}};
    for (const auto& [settings, level] : cases) {
        feature->SetSettings(settings);
        EXPECT_EQ(handler->GetInitialQualityLevel(), level) << QualityLevelName(level);
    }
}

TEST_F(PostprocessTest, EachLevelPutsItsSettingsInAndRebuildsOnce) {
    Ref<PostProcessFeature> feature;
    Engine::GraphicsSettings::SetDefaultRenderPipeline(MakeAsset(feature));
    auto handler = MakeHandler();
    // Undefined applies the low settings. It comes first, while the feature does not hold them
    // yet, so the step cannot pass by doing nothing.
    const std::pair<QualityLevel, Ref<PostProcessSettings>> cases[] = {
        {QualityLevel::Undefined, low}, {QualityLevel::Ultra, ultra}, {QualityLevel::Medium, medium},
        {QualityLevel::Low, low}};
    int creates = 0;
    for (const auto& [level, settings] : cases) {
        handler->OnQualityLevelChanged(level);
        EXPECT_EQ(feature->settings(), settings) << QualityLevelName(level);
        // One rebuild per change, made after the new settings are in: in the opposite order
        // createdWith would end with the previous ones.
        EXPECT_EQ(feature->createCount(), ++creates);
        EXPECT_EQ(feature->createdWith().back(), settings);
    }
}

TEST_F(PostprocessTest, WithoutTheFeaturesMemberEachLookUpWarnsAndNothingChanges) {
    auto asset = Engine::Object::Create<ForwardPipelineAsset>();
    auto renderer = Engine::Object::Create<OtherRendererData>();
    auto feature = Engine::Object::Create<PostProcessFeature>();
    // The feature does exist in this renderer, so the failed look-up comes from where it is stored
    // and not from its absence.
    renderer->features = {feature};
    asset->SetRenderer(renderer);
    Engine::GraphicsSettings::SetDefaultRenderPipeline(asset);
    auto handler = MakeHandler(); // its registration looks once
    EXPECT_EQ(handler->GetInitialQualityLevel(), QualityLevel::Undefined);
    handler->OnQualityLevelChanged(QualityLevel::Low);
    EXPECT_EQ(feature->createCount(), 0);
    // Three look-ups give three warnings: the registration, GetInitialQualityLevel and
    // OnQualityLevelChanged. The failure is not remembered, and the warning is not held back after
    // the first time.
    EXPECT_EQ(log.Messages(Engine::LogType::Warning), (std::vector<std::string>(3, kOutdated)));
}

TEST_F(PostprocessTest, OtherAssetsAndRenderersWithoutTheFeatureGiveNoneQuietly) {
    auto handler = MakeHandler();
    EXPECT_EQ(handler->GetInitialQualityLevel(), QualityLevel::Undefined); // no asset at all
    Engine::GraphicsSettings::SetDefaultRenderPipeline(Engine::Object::Create<Engine::PipelineAsset>());
    EXPECT_FALSE(PostprocessQuality::GetPostProcessUrp());
    // From here the search gets one step further each time: a forward asset without a renderer
    // set, then a renderer whose one feature is of another kind.
    auto bare = Engine::Object::Create<ForwardPipelineAsset>();
    Engine::GraphicsSettings::SetDefaultRenderPipeline(bare);
    EXPECT_FALSE(PostprocessQuality::GetPostProcessUrp());
    auto renderer = Engine::Object::Create<Engine::PipelineRendererData>();
    renderer->SetRendererFeatures({Engine::Object::Create<Engine::RendererFeature>()});
    bare->SetRenderer(renderer);
    EXPECT_FALSE(PostprocessQuality::GetPostProcessUrp());
    // Without a feature the change has nothing to act on and must not throw. These are ordinary
    // set-ups, so they log no warning.
    handler->OnQualityLevelChanged(QualityLevel::Low);
    EXPECT_TRUE(log.Messages(Engine::LogType::Warning).empty());
}

TEST_F(PostprocessTest, AfterThePipelineSwitchTheNewAssetsFeatureIsChanged) {
    Ref<PostProcessFeature> ultraFeature, mediumFeature, lowFeature;
    auto ultraAsset = MakeAsset(ultraFeature);
    auto mediumAsset = MakeAsset(mediumFeature);
    auto lowAsset = MakeAsset(lowFeature);
    // The starting asset and its feature both stand at Ultra, so a change made to the wrong asset
    // can be seen.
    ultraFeature->SetSettings(ultra);
    Engine::QualitySettings::SetRenderPipeline(ultraAsset);

    // Registered first, but told after the pipeline handler by its order.
    auto post = MakeHandler();
    auto pipeline = SceneObject::Create("Pipeline")->AddComponent<UrpQuality>();
    pipeline->ultra = ultraAsset;
    pipeline->medium = mediumAsset;
    pipeline->low = lowAsset;

    // If the post-processing handler were told first, it would find the ultra asset still in use
    // and put the medium settings into that one. The two checks on ultraFeature rule this out.
    QualityManager::SetCurrentLevel(QualityLevel::Medium);
    EXPECT_EQ(mediumFeature->settings(), medium);
    EXPECT_EQ(mediumFeature->createCount(), 1);
    EXPECT_EQ(ultraFeature->settings(), ultra);
    EXPECT_EQ(ultraFeature->createCount(), 0);

    QualityManager::SetCurrentLevel(QualityLevel::Low);
    EXPECT_EQ(lowFeature->settings(), low);
    // Still 1: the low asset is in use by now, so the medium one is not rebuilt again.
    EXPECT_EQ(mediumFeature->createCount(), 1);
}

TEST_F(PostprocessTest, ALaterSceneWithUltraSettingsIsSwitchedInTheNextFrame) {
    Ref<PostProcessFeature> feature;
    Engine::GraphicsSettings::SetDefaultRenderPipeline(MakeAsset(feature));
    feature->SetSettings(ultra);
    // The level is set while no handler exists yet, so the feature keeps its ultra settings.
    QualityManager::SetCurrentLevel(QualityLevel::Medium);

    auto handler = MakeHandler();
    // The handler reads Ultra while the level is Medium, so registering queues it. The settings
    // stay as they are until the delayed pass.
    EXPECT_EQ(handler->GetInitialQualityLevel(), QualityLevel::Ultra);
    EXPECT_EQ(feature->settings(), ultra);
    Frames(1);
    EXPECT_EQ(feature->settings(), medium);
    EXPECT_EQ(feature->createCount(), 1);
}

} // namespace
} // namespace qualitytest
