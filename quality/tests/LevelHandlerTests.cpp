/*
 * Tests the handlers that apply a quality level to one thing: a renderer's enabled flag, a
 * particle system, the children of target objects, the pipeline's render scale or the pipeline
 * asset in use. The tests build their objects in code, check which level GetInitialQualityLevel
 * reads from the present state, and call OnQualityLevelChanged directly instead of going through
 * QualityManager. The handlers differ in how they treat a state or level they do not know: some
 * fall back to a level, some report Undefined, and the resolution handler throws.
 */
#include <gtest/gtest.h>

#include "engine/base/Exceptions.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/PipelineAsset.h"
#include "engine/render/Renderer.h"
#include "quality/ParticleSystemVisibilityQuality.h"
#include "quality/RendererVisibilityQuality.h"
#include "quality/ResolutionQuality.h"
#include "quality/UrpQuality.h"
#include "quality/VisibilityQuality.h"
#include "quality/tests/QualityTestSupport.h"

namespace qualitytest {
namespace {

using Engine::Ref;
using Engine::SceneObject;
// Undefined comes last, so it is applied to whatever Low left behind. Where the low flag is false,
// the renderer has to come back on, which shows that Undefined has an effect of its own.
constexpr QualityLevel kLevels[] = {QualityLevel::Ultra, QualityLevel::Medium, QualityLevel::Low, QualityLevel::Undefined};

struct Flags {
    bool ultra, medium, low;
    bool For(QualityLevel level) const {
        switch (level) {
        case QualityLevel::Ultra: return ultra;
        case QualityLevel::Medium: return medium;
        case QualityLevel::Low: return low;
        // Undefined has no flag and counts as visible: with {false, false, false} the renderer is
        // off for three levels and on for the fourth.
        default: return true;
        }
    }
};

class LevelHandlerTest : public QualityTest {};

TEST_F(LevelHandlerTest, RendererVisibilityReadsAndSwitchesTheRendererFlag) {
    struct Case {
        Flags flags;
        bool rendererEnabled;
        QualityLevel initial;
    };
    // The expected levels follow a search from Low upwards for a flag equal to the renderer's
    // state, with Ultra as the fallback. With {true, true, false} an enabled renderer passes over
    // Low and stops at Medium, while a disabled one stops at Low. {false, false, false} matches an
    // enabled renderer nowhere and gives Ultra.
    const Case cases[] = {
        {{true, true, false}, false, QualityLevel::Low},
        {{true, true, false}, true, QualityLevel::Medium},
        {{true, false, false}, true, QualityLevel::Ultra},
        {{false, false, false}, true, QualityLevel::Ultra},
        {{true, true, true}, true, QualityLevel::Low},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.flags.ultra << c.flags.medium << c.flags.low << " enabled " << c.rendererEnabled);
        auto object = SceneObject::Create("Prop");
        // Keeps the object inactive while the flags are set, so that whatever runs on enabling
        // reads this case's flags and not the defaults.
        object->SetActive(false);
        auto renderer = object->AddComponent<Engine::MeshRenderer>();
        renderer->SetEnabled(c.rendererEnabled);
        auto handler = object->AddComponent<RendererVisibilityQuality>();
        handler->ultra = c.flags.ultra;
        handler->medium = c.flags.medium;
        handler->low = c.flags.low;
        object->SetActive(true);
        EXPECT_EQ(handler->Component(), renderer); // found on its own object
        EXPECT_EQ(handler->GetInitialQualityLevel(), c.initial);
        for (QualityLevel level : kLevels) {
            handler->OnQualityLevelChanged(level);
            EXPECT_EQ(renderer->enabled(), c.flags.For(level)) << QualityLevelName(level);
        }
    }
}

TEST_F(LevelHandlerTest, AComponentHandlerWithoutItsComponentReportsLowAndDoesNothing) {
    auto handler = SceneObject::Create("Empty")->AddComponent<RendererVisibilityQuality>();
    EXPECT_EQ(handler->GetInitialQualityLevel(), QualityLevel::Low);
    // Must neither throw nor add a renderer: Component() is still empty afterwards.
    handler->OnQualityLevelChanged(QualityLevel::Ultra);
    EXPECT_FALSE(handler->Component());
    // A renderer added later is found at the next change.
    auto renderer = handler->sceneObject()->AddComponent<Engine::MeshRenderer>();
    // With the flag cleared, the switch has to turn the new renderer off, which shows that the
    // handler acts on it as well as finding it.
    handler->low = false;
    handler->OnQualityLevelChanged(QualityLevel::Low);
    EXPECT_EQ(handler->Component(), renderer);
    EXPECT_FALSE(renderer->enabled());
}

// Hiding stops the system and removes its particles, and showing plays it again. withChildren
// decides whether the child system is stopped along with its parent.
TEST_F(LevelHandlerTest, ParticleVisibilityPlaysAndClearsThenStops) {
    for (const bool withChildren : {false, true}) {
        SCOPED_TRACE(withChildren ? "with children" : "alone");
        auto object = SceneObject::Create("Smoke");
        auto system = object->AddComponent<Engine::ParticleSystem>();
        auto child = SceneObject::Create("Sparks", object->transform())->AddComponent<Engine::ParticleSystem>();
        Frames(10); // both play on awake and emit
        // Ends the test early if the child has no particles, since the zero counts after the
        // switch would then prove nothing.
        ASSERT_TRUE(system->isPlaying());
        ASSERT_GT(child->particleCount(), 0);

        object->SetActive(false);
        auto handler = object->AddComponent<ParticleSystemVisibilityQuality>();
        handler->low = false;
        handler->withChildren = withChildren;
        object->SetActive(true);
        // The system plays and low is false, so the search passes over Low and stops at Medium.
        EXPECT_EQ(handler->GetInitialQualityLevel(), QualityLevel::Medium);

        handler->OnQualityLevelChanged(QualityLevel::Low);
        EXPECT_FALSE(system->isPlaying());
        EXPECT_TRUE(system->isStopped());
        EXPECT_EQ(system->particleCount(), 0);
        EXPECT_EQ(child->particleCount(), 0); // cleared either way
        // Alone, the child goes on playing although its particles have just been removed.
        EXPECT_EQ(child->isPlaying(), !withChildren);
        EXPECT_EQ(handler->GetInitialQualityLevel(), QualityLevel::Low);

        handler->OnQualityLevelChanged(QualityLevel::Ultra);
        EXPECT_TRUE(system->isPlaying());
        EXPECT_TRUE(child->isPlaying());
        // Undefined counts as shown here too, so a playing system is left playing.
        handler->OnQualityLevelChanged(QualityLevel::Undefined);
        EXPECT_TRUE(system->isPlaying());
    }
}

TEST_F(LevelHandlerTest, VisibilityReachesTheImmediateChildrenOfItsTargetsOnly) {
    auto target = SceneObject::Create("Foliage");
    auto a = SceneObject::Create("A", target->transform());
    auto b = SceneObject::Create("B", target->transform());
    auto grandchild = SceneObject::Create("Leaf", a->transform());
    a->SetActive(false);
    b->SetActive(false);

    auto object = SceneObject::Create("Switch");
    object->SetActive(false);
    auto handler = object->AddComponent<VisibilityQuality>();
    handler->low = false;
    // The null entry has to be skipped both when the level is read and when it is switched.
    handler->targets = {target, nullptr};
    object->SetActive(true);
    // Both children are off, which agrees with the false low flag.
    EXPECT_EQ(handler->GetInitialQualityLevel(), QualityLevel::Low);
    // One active child is enough for the targets to count as shown: A is still off, yet the
    // reading moves from Low to Medium.
    b->SetActive(true);
    EXPECT_EQ(handler->GetInitialQualityLevel(), QualityLevel::Medium);

    struct Step {
        QualityLevel level;
        bool shown;
    };
    for (const Step& step : {Step{QualityLevel::Low, false}, Step{QualityLevel::Ultra, true},
                             Step{QualityLevel::Low, false}, Step{QualityLevel::Undefined, true}}) {
        SCOPED_TRACE(QualityLevelName(step.level));
        // Set back before each switch. A handler that walked the whole tree would turn Leaf on at
        // the Ultra and Undefined steps; activeSelf reads each object's own flag, so a hidden
        // parent does not blur the result.
        grandchild->SetActive(false);
        handler->OnQualityLevelChanged(step.level);
        EXPECT_EQ(a->activeSelf(), step.shown);
        EXPECT_EQ(b->activeSelf(), step.shown);
        EXPECT_TRUE(target->activeSelf());
        EXPECT_FALSE(grandchild->activeSelf());
    }
}

// Installs a forward pipeline asset as the default and a handler with three distinct scales, so a
// level can be told from the scale alone.
class ResolutionTest : public LevelHandlerTest {
protected:
    void SetUp() override {
        LevelHandlerTest::SetUp();
        pipeline = Engine::Object::Create<Engine::ForwardPipelineAsset>();
        Engine::GraphicsSettings::SetDefaultRenderPipeline(pipeline);
        handler = SceneObject::Create("Resolution")->AddComponent<ResolutionQuality>();
        handler->ultraScale = 1;
        handler->mediumScale = 0.75f;
        handler->lowScale = 0.5f;
    }
    Ref<Engine::ForwardPipelineAsset> pipeline;
    Ref<ResolutionQuality> handler;
};

TEST_F(ResolutionTest, TheInitialLevelIsTheScaleWithinAHundredth) {
    // Ultra also takes the scales that match nothing. 0.505 is 0.005 from lowScale and reads as
    // Low, but 0.489 is 0.011 away, just past the tolerance, and reads as Ultra, as does 0.9.
    const std::pair<float, QualityLevel> cases[] = {
        {0.505f, QualityLevel::Low}, {0.745f, QualityLevel::Medium}, {0.9f, QualityLevel::Ultra},
        {0.489f, QualityLevel::Ultra}, {1, QualityLevel::Ultra}};
    for (const auto& [scale, level] : cases) {
        pipeline->SetRenderScale(scale);
        EXPECT_EQ(handler->GetInitialQualityLevel(), level) << scale;
    }
    // With the default scales (ultra and medium both 1) a scale of 1 reads as Medium.
    auto defaults = SceneObject::Create("Defaults")->AddComponent<ResolutionQuality>();
    // Medium is tried before Ultra, so it wins the tie.
    EXPECT_EQ(defaults->GetInitialQualityLevel(), QualityLevel::Medium);
    // Without a pipeline asset that has a scale it cannot tell.
    Engine::GraphicsSettings::SetDefaultRenderPipeline(Engine::Object::Create<Engine::PipelineAsset>());
    EXPECT_EQ(handler->GetInitialQualityLevel(), QualityLevel::Undefined);
}

TEST_F(ResolutionTest, EachLevelWritesItsScaleAndAnotherLevelFailsBeforeAnyChange) {
    // Neighbouring steps have different scales, so a switch that wrote nothing would be noticed.
    const std::pair<QualityLevel, float> cases[] = {
        {QualityLevel::Low, 0.5f}, {QualityLevel::Ultra, 1}, {QualityLevel::Medium, 0.75f}};
    for (const auto& [level, scale] : cases) {
        handler->OnQualityLevelChanged(level);
        EXPECT_FLOAT_EQ(pipeline->renderScale(), scale) << QualityLevelName(level);
        EXPECT_FLOAT_EQ(handler->scale, scale);
    }
    // The level is checked before anything is written: the pipeline and the handler both keep the
    // 0.75 of the loop's last step. The cast produces a level that is refused in the same way as
    // Undefined.
    EXPECT_THROW(handler->OnQualityLevelChanged(QualityLevel::Undefined), Engine::InvalidOperationException);
    EXPECT_THROW(handler->OnQualityLevelChanged(static_cast<QualityLevel>(5)), Engine::InvalidOperationException);
    EXPECT_FLOAT_EQ(pipeline->renderScale(), 0.75f);
    EXPECT_FLOAT_EQ(handler->scale, 0.75f);

    // The asset stores its clamped value; the handler keeps its own.
    handler->lowScale = 0.05f;
    handler->OnQualityLevelChanged(QualityLevel::Low);
    EXPECT_FLOAT_EQ(pipeline->renderScale(), Engine::ForwardPipelineAsset::kMinRenderScale);
    // From here the two values differ, so scale tells what the handler asked for and not what the
    // pipeline uses.
    EXPECT_FLOAT_EQ(handler->scale, 0.05f);
}

TEST_F(LevelHandlerTest, UrpQualityChoosesAndRecognisesItsAssetsByIdentity) {
    // The four assets are created alike, so nothing but their identity tells them apart.
    auto ultra = Engine::Object::Create<Engine::ForwardPipelineAsset>();
    auto medium = Engine::Object::Create<Engine::ForwardPipelineAsset>();
    auto low = Engine::Object::Create<Engine::ForwardPipelineAsset>();
    auto other = Engine::Object::Create<Engine::ForwardPipelineAsset>();
    auto handler = SceneObject::Create("Pipeline")->AddComponent<UrpQuality>();
    handler->ultra = ultra;
    handler->medium = medium;
    handler->low = low;

    // An asset that belongs to no level and a missing asset both read as Undefined; there is no
    // fallback to Ultra as in the visibility handlers.
    const std::pair<Ref<Engine::PipelineAsset>, QualityLevel> initial[] = {
        {low, QualityLevel::Low}, {medium, QualityLevel::Medium}, {ultra, QualityLevel::Ultra},
        {other, QualityLevel::Undefined}, {nullptr, QualityLevel::Undefined}};
    for (const auto& [asset, level] : initial) {
        Engine::QualitySettings::SetRenderPipeline(asset);
        EXPECT_EQ(handler->GetInitialQualityLevel(), level) << QualityLevelName(level);
    }

    // Undefined selects the low asset. The second Ultra step stands before it so that this shows
    // as a change; directly after Low it would look the same as doing nothing.
    const std::pair<QualityLevel, Ref<Engine::PipelineAsset>> switches[] = {
        {QualityLevel::Ultra, ultra}, {QualityLevel::Medium, medium}, {QualityLevel::Low, low},
        {QualityLevel::Ultra, ultra}, {QualityLevel::Undefined, low}};
    for (const auto& [level, asset] : switches) {
        handler->OnQualityLevelChanged(level);
        EXPECT_EQ(Engine::QualitySettings::renderPipeline(), asset) << QualityLevelName(level);
        // Code that asks for the current pipeline has to see the switch at once, without a frame
        // in between.
        EXPECT_EQ(Engine::GraphicsSettings::currentRenderPipeline(), asset);
    }
}

} // namespace
} // namespace qualitytest
