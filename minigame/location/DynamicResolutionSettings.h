#pragma once
// The dynamic resolution's settings asset and the state it updates once per frame: a dampened
// histogram of frame times chooses which target frame time the game is holding, frames well over it
// pull a score (and with it the render scale) down, frames well under it push them back up.
//
// Frames go into bin round(f x (bins - 1)) (halves to even) while the median bin is read back as
// bin / bins of the range: the authored target frame times were tuned against these two mappings.
#include <cstdint>
#include <vector>

#include "engine/app/Stopwatch.h"
#include "engine/scene/DataAsset.h"

namespace ZEV::DynamicResolution {

struct DynamicResolutionState {
    // Made by DynamicResolutionSettings::NewState.
    explicit DynamicResolutionState(int histogramSize)
        : histogram(static_cast<std::size_t>(histogramSize), 0.0f), stopwatch(Engine::Stopwatch::StartNew()) {}

    std::vector<float> histogram; // fixed size, made with the state
    float renderScale = 1;
    float score = 1;
    std::int64_t lastChangeTick = -1;
    std::int64_t lastUpdateTicks = 0;
    Engine::Stopwatch stopwatch;
};

class DynamicResolutionSettings : public Engine::DataAsset {
public:
    DynamicResolutionSettings() = default;

    int histogramSize = 10;
    float histogramDampening = 0.995f;
    float maxHistogramFrameTime = 0.2f;
    float minHistogramFrameTime = 0.016666668f;
    float goodFrameTimeFactor = 1.5f;
    float badFrameTimeFactor = 3.2f;
    float perfRateDrag = 0.1f;
    float scaleChangeThrottleTime = 0.5f;
    std::vector<float> targetFrameTimes;
    std::vector<float> allowedScales;

    // A fresh state at full scale; ArgumentException when the asset has no bin, no target frame time
    // or no allowed scale.
    DynamicResolutionState NewState() const;

    // One frame: rate the time since the last update, pick the allowed scale nearest the score
    // (throttled), dampen the histogram. Allocates nothing.
    void UpdatePerformanceLevel(DynamicResolutionState& state) const;
    void UpdatePerformanceRating(DynamicResolutionState& state, float frameTime) const;
    void AddTimeToHistogram(std::vector<float>& histogram, float frameTime) const;
    // The target frame time nearest the median bin's frame time; the last target without bins.
    float GetTargetFrameTimeFromHistogram(const std::vector<float>& histogram) const;

    ENGINE_DECLARE_FIELDS(DynamicResolutionSettings)
};

} // namespace ZEV::DynamicResolution
