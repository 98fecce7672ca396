/*
 * Turns the time between two updates into a render scale. Each update files the frame time in a
 * histogram, reads the median back as a target frame time, nudges a score by comparing the frame
 * with that target, and picks a scale from the score. What changes lives in the state passed in,
 * so the asset itself stays constant.
 */
#include "minigame/location/DynamicResolutionSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Exceptions.h"
#include "engine/math/Mathf.h"

namespace ZEV::DynamicResolution {

DynamicResolutionState DynamicResolutionSettings::NewState() const {
    if (histogramSize < 1)
        throw Engine::ArgumentException("DynamicResolutionSettings: histogramSize must be at least 1");
    if (targetFrameTimes.empty())
        throw Engine::ArgumentException("DynamicResolutionSettings: targetFrameTimes must not be empty");
    if (allowedScales.empty())
        throw Engine::ArgumentException("DynamicResolutionSettings: allowedScales must not be empty");
    return DynamicResolutionState(histogramSize);
}

void DynamicResolutionSettings::UpdatePerformanceLevel(DynamicResolutionState& state) const {
    // lastUpdateTicks starts at 0, so the first frame time is measured from the start of the
    // state's stopwatch.
    const std::int64_t now = state.stopwatch.ElapsedTicks();
    const auto frequency = static_cast<double>(Engine::Stopwatch::Frequency);
    const auto frameTime = static_cast<float>(static_cast<double>(now - state.lastUpdateTicks) / frequency);
    UpdatePerformanceRating(state, frameTime);

    // With scales 0.5, 0.75 and 1.0, a score of 0.8 picks 0.75. The comparison is strict, so a tie
    // with the last entry keeps the last entry.
    float picked = allowedScales.back();
    for (float scale : allowedScales)
        if (std::fabs(scale - state.score) < std::fabs(picked - state.score)) picked = scale;

    // Seconds times ticks per second gives ticks, the unit of now. lastChangeTick starts at -1, so
    // even the first change waits out the throttle time.
    const float earliest = scaleChangeThrottleTime * static_cast<float>(frequency) +
                           static_cast<float>(state.lastChangeTick);
    if (!Engine::Mathf::Approximately(picked, state.renderScale) && earliest < static_cast<float>(now)) {
        state.renderScale = picked;
        state.lastChangeTick = now;
    }
    // Old frames fade: at a factor of 0.995 a frame keeps about 0.61 of its weight after 100
    // updates.
    for (float& bin : state.histogram) bin *= histogramDampening;
    state.lastUpdateTicks = now;
}

void DynamicResolutionSettings::UpdatePerformanceRating(DynamicResolutionState& state, float frameTime) const {
    AddTimeToHistogram(state.histogram, frameTime);
    const float target = GetTargetFrameTimeFromHistogram(state.histogram);
    // For a target of 0.02 and the default factors, a frame above 0.064 lowers the score and one
    // below 0.03 raises it; in between it holds. A frame of 0.1 costs 0.1 x 0.1 = 0.01.
    if (frameTime > target * badFrameTimeFactor)
        state.score = std::max(0.0f, state.score - perfRateDrag * frameTime);
    else if (frameTime < target * goodFrameTimeFactor)
        state.score = std::min(1.0f, state.score + perfRateDrag * frameTime);
}

void DynamicResolutionSettings::AddTimeToHistogram(std::vector<float>& histogram, float frameTime) const {
    if (histogram.empty()) return;
    const float f = Engine::Mathf::Clamp01((frameTime - minHistogramFrameTime) /
                                           (maxHistogramFrameTime - minHistogramFrameTime));
    // With the default range and 10 bins, a frame of 0.1 gives f of about 0.45 and lands in bin 4,
    // which reads back as 0.09. Times outside the range count in the first or last bin.
    const int bin = Engine::Mathf::RoundToInt(f * static_cast<float>(histogram.size() - 1));
    histogram[static_cast<std::size_t>(std::clamp(bin, 0, static_cast<int>(histogram.size()) - 1))] += 1;
}

float DynamicResolutionSettings::GetTargetFrameTimeFromHistogram(const std::vector<float>& histogram) const {
    if (targetFrameTimes.empty()) throw Engine::ArgumentException("DynamicResolutionSettings: no target frame time");
    if (histogram.empty()) return targetFrameTimes.back();
    float sum = 0;
    for (float bin : histogram) sum += bin;
    std::size_t median = 0;
    float running = 0;
    for (std::size_t i = 0; i < histogram.size(); ++i) {
        running += histogram[i];
        median = i;
        // Weights 1, 3, 2 sum to 6; the running sum reaches 3 at index 1, the median bin.
        if (running >= sum * 0.5f) break;
    }
    const float frameTime = minHistogramFrameTime + (maxHistogramFrameTime - minHistogramFrameTime) *
                                                        static_cast<float>(median) /
                                                        static_cast<float>(histogramSize);
    float nearest = targetFrameTimes.front();
    for (float target : targetFrameTimes)
        if (std::fabs(target - frameTime) < std::fabs(nearest - frameTime)) nearest = target;
    return nearest;
}

} // namespace ZEV::DynamicResolution

// The stored fields of DynamicResolutionSettings's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::DynamicResolution::DynamicResolutionSettings, Engine::DataAsset, histogramSize,
                             histogramDampening, maxHistogramFrameTime, minHistogramFrameTime, goodFrameTimeFactor,
                             badFrameTimeFactor, perfRateDrag, scaleChangeThrottleTime, targetFrameTimes, allowedScales)
