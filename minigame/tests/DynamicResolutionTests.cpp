// The dynamic resolution's rating, histogram and throttled scale changes, and its manager.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/base/Exceptions.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "minigame/location/DynamicResolutionManager.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Engine::Ref;
using ZEV::DynamicResolution::DynamicResolutionManager;
using ZEV::DynamicResolution::DynamicResolutionSettings;
using ZEV::DynamicResolution::DynamicResolutionState;

// Checks the settings asset first on its own and then through the manager that writes the render
// scale to the pipeline. Most tests take a state from NewState, move the engine clock with Frames
// and call UpdatePerformanceLevel, which turns the measured time into a score and the score into
// one of the allowed scales. The state holds the score, the scale and the ticks of the last update
// and the last change, so the tests can set these to reach a case directly.
class DynamicResolutionTest : public Engine::Testing::EngineTest {
protected:
    Ref<DynamicResolutionSettings> settings;

    // The base SetUp runs before the asset is created. Tests change this asset freely, since each
    // gets a new one. Both lists are ascending, so the last target is the slowest and the last
    // scale the full one.
    void SetUp() override {
        EngineTest::SetUp();
        settings = Engine::Object::Create<DynamicResolutionSettings>();
        settings->targetFrameTimes = {1.0f / 60, 1.0f / 30};
        settings->allowedScales = {0.5f, 0.75f, 1.0f};
    }
    // Converts to the stopwatch's unit, cutting off any fraction of a tick.
    static std::int64_t Ticks(double seconds) {
        return static_cast<std::int64_t>(seconds * Engine::Stopwatch::Frequency);
    }
};

TEST_F(DynamicResolutionTest, LongFramesLowerTheScaleStepByStepAndNeverTwiceWithinTheThrottle) {
    DynamicResolutionState state = settings->NewState();
    // This call comes before any frame has passed, so the first frame of the loop is measured from
    // here.
    settings->UpdatePerformanceLevel(state);
    std::vector<float> scales;
    std::vector<std::int64_t> changes;
    float scoreAt7 = 0, scoreAt19 = 0;
    // Each 0.2 s frame takes 0.02 off a score that starts at 1. The scale is the allowed one
    // nearest the score, so it changes on passing a midpoint: after six frames 0.88 is above 0.875
    // and keeps 1.0, after seven 0.86 gives 0.75. Likewise 0.64 after 18 frames stays, and 0.62
    // after 19 falls below 0.625 and gives 0.5.
    for (int frame = 1; frame <= 24; ++frame) {
        Frames(1, 0.2f);
        // The tick is recorded only when this call changed the scale, so the list holds one entry
        // per change.
        const float before = state.renderScale;
        settings->UpdatePerformanceLevel(state);
        scales.push_back(state.renderScale);
        if (state.renderScale != before) changes.push_back(state.lastChangeTick);
        if (frame == 7) scoreAt7 = state.score;
        if (frame == 19) scoreAt19 = state.score;
    }
    for (int frame = 1; frame <= 6; ++frame) EXPECT_EQ(scales[frame - 1], 1.0f) << frame;
    for (int frame = 7; frame <= 18; ++frame) EXPECT_EQ(scales[frame - 1], 0.75f) << frame;
    for (int frame = 19; frame <= 24; ++frame) EXPECT_EQ(scales[frame - 1], 0.5f) << frame;
    EXPECT_NEAR(scoreAt7, 0.86f, 1e-5f);
    EXPECT_NEAR(scoreAt19, 0.62f, 1e-5f);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_GE(changes[1] - changes[0], Ticks(0.5));
}

TEST_F(DynamicResolutionTest, ScaleChangesWaitOutTheThrottle) {
    DynamicResolutionState state = settings->NewState();
    // Frames of 0.05 s keep the score; the scale the score asks for comes only after 0.5 s.
    state.score = 0.5f;
    // The score asks for 0.5 from the first frame, so the throttle alone holds the scale back.
    // When it lets go, the scale jumps from 1.0 straight to 0.5 without stopping at 0.75. The
    // tenth frame is left unchecked, as it lies right on the 0.5 s limit, where rounding could
    // decide.
    std::vector<float> scales;
    for (int frame = 1; frame <= 12; ++frame) {
        Frames(1, 0.05f);
        settings->UpdatePerformanceLevel(state);
        scales.push_back(state.renderScale);
    }
    EXPECT_EQ(scales[8], 1.0f);  // 0.45 s
    EXPECT_EQ(scales[10], 0.5f); // 0.55 s
}

TEST_F(DynamicResolutionTest, FramesGoInByBinsMinusOneAndComeOutByBins) {
    std::vector<float> histogram(10, 0.0f);
    settings->AddTimeToHistogram(histogram, 1.0f / 30);
    EXPECT_EQ(histogram[1], 1);
    EXPECT_FLOAT_EQ(settings->GetTargetFrameTimeFromHistogram(histogram), 1.0f / 30);
    // The answer is one of the targets, not the time read from the bins. With 1/30 itself gone
    // from the list, the same histogram gives 0.035.
    settings->targetFrameTimes = {0.035f, 0.037f};
    EXPECT_FLOAT_EQ(settings->GetTargetFrameTimeFromHistogram(histogram), 0.035f);

    std::vector<float> slow(10, 0.0f);
    settings->AddTimeToHistogram(slow, 0.2f);
    settings->AddTimeToHistogram(slow, 5.0f); // clamped into the last bin
    EXPECT_EQ(slow[9], 2);
    // The stored 0.2 s is itself a target here, yet 0.1817 is chosen: reading divides by the
    // number of bins while filling used one less, so a time comes back a little shorter.
    settings->targetFrameTimes = {0.1817f, 0.2f};
    EXPECT_FLOAT_EQ(settings->GetTargetFrameTimeFromHistogram(slow), 0.1817f);

    // No bins: the last target.
    EXPECT_FLOAT_EQ(settings->GetTargetFrameTimeFromHistogram({}), 0.2f);
}

TEST_F(DynamicResolutionTest, TheScoreMovesOnlyOutsideTheGoodAndBadBands) {
    // The limits are multiples of the last target, 1/30 s.
    const float target = settings->targetFrameTimes[1];
    const float bad = target * settings->badFrameTimeFactor;
    const float good = target * settings->goodFrameTimeFactor;
    struct Case {
        float frameTime;
        float score;
    } cases[] = {{bad, 0.5f},
                 {std::nextafter(bad, 1.0f), 0.5f - settings->perfRateDrag * std::nextafter(bad, 1.0f)},
                 {good, 0.5f},
                 {0.04f, 0.5f + settings->perfRateDrag * 0.04f}};
    for (const auto& test : cases) {
        // A new state for each case keeps one case's frame from influencing the next.
        DynamicResolutionState state = settings->NewState();
        state.score = 0.5f;
        settings->UpdatePerformanceRating(state, test.frameTime);
        EXPECT_FLOAT_EQ(state.score, test.score) << test.frameTime;
    }
}

TEST_F(DynamicResolutionTest, AScoreBetweenTwoScalesTakesTheEarlierOne) {
    DynamicResolutionState state = settings->NewState();
    // Ten frames bring the clock 1 s forward, past the throttle. Setting the last update back by
    // 0.1 s then makes the call measure one short frame instead of the whole second, so the score
    // stays put.
    Frames(10, 0.1f);
    state.lastUpdateTicks = state.stopwatch.ElapsedTicks() - Ticks(0.1); // a frame inside the bands
    // 0.625 lies exactly halfway between 0.5 and 0.75 and has an exact float value, so this is a
    // true tie.
    state.score = 0.625f;
    settings->UpdatePerformanceLevel(state);
    EXPECT_EQ(state.score, 0.625f);
    EXPECT_EQ(state.renderScale, 0.5f);
}

TEST_F(DynamicResolutionTest, AnAssetBreakingTheLimitsIsRefused) {
    // Each asset breaks one limit and sets the others, so a missing check for that limit would
    // show as a missing exception.
    DynamicResolutionSettings noBins;
    noBins.histogramSize = 0;
    noBins.targetFrameTimes = {0.1f};
    noBins.allowedScales = {1};
    DynamicResolutionSettings noTargets;
    noTargets.allowedScales = {1};
    DynamicResolutionSettings noScales;
    noScales.targetFrameTimes = {0.1f};
    for (const auto* asset : {&noBins, &noTargets, &noScales})
        EXPECT_THROW(asset->NewState(), Engine::ArgumentException);
}

TEST_F(DynamicResolutionTest, TheManagerWritesTheScaleEveryFrame) {
    auto pipeline = Engine::Object::Create<Engine::ForwardPipelineAsset>();
    Engine::GraphicsSettings::SetDefaultRenderPipeline(pipeline);
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    auto manager = Engine::SceneObject::Create("DynamicResolution")->AddComponent<DynamicResolutionManager>();
    manager->settings = settings;
    // The first frame starts the manager, which creates its state; before that there is nothing to
    // compare with.
    Frames(1, 0.2f);
    ASSERT_TRUE(manager->State().has_value());
    for (int frame = 0; frame < 8; ++frame) {
        // The value 2 is outside the allowed scales, so finding the state's scale again after the
        // frame proves a write even in frames where the scale did not change.
        pipeline->SetRenderScale(2);
        Frames(1, 0.2f);
        EXPECT_EQ(pipeline->renderScale(), manager->State()->renderScale);
    }
    // Nine long frames have passed, which is beyond the first step at seven and well before the
    // second at 19.
    EXPECT_EQ(pipeline->renderScale(), 0.75f);
}

TEST_F(DynamicResolutionTest, InsideTheAuthoringToolItRunsOnlyWhenEnabled) {
    auto pipeline = Engine::Object::Create<Engine::ForwardPipelineAsset>();
    Engine::GraphicsSettings::SetDefaultRenderPipeline(pipeline);
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Editor);
    auto manager = Engine::SceneObject::Create("DynamicResolution")->AddComponent<DynamicResolutionManager>();
    manager->settings = settings;
    pipeline->SetRenderScale(2);
    Frames(3, 0.2f);
    EXPECT_EQ(pipeline->renderScale(), 2);
    // The flag takes effect on a manager that is already running. Its first write is 1, the scale
    // of a new state.
    manager->enableInEditor = true;
    Frames(1, 0.2f);
    EXPECT_EQ(pipeline->renderScale(), 1);
}

TEST_F(DynamicResolutionTest, AManagerWithRefusedSettingsLogsOnceAndStaysInactive) {
    auto pipeline = Engine::Object::Create<Engine::ForwardPipelineAsset>();
    Engine::GraphicsSettings::SetDefaultRenderPipeline(pipeline);
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    // The asset is broken before the manager's first frame, because that is when the settings are
    // checked.
    settings->histogramSize = 0;
    auto manager = Engine::SceneObject::Create("DynamicResolution")->AddComponent<DynamicResolutionManager>();
    manager->settings = settings;
    pipeline->SetRenderScale(2);
    Frames(5, 0.2f);
    // Comparing the whole list shows that five frames produced this one message and no other
    // error.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{
                  "DynamicResolutionManager.Start: DynamicResolutionSettings: histogramSize must be at least 1"}));
    EXPECT_FALSE(manager->State().has_value());
    EXPECT_EQ(pipeline->renderScale(), 2);
}

} // namespace
} // namespace Tarsk::Minigame::Testing
