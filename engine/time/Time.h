#pragma once
// Frame time. Under the virtual clock (the default) every value advances only through
// Application::Step(dt), so runs are deterministic; the real-time runner feeds it wall-clock deltas.
// Inside the fixed-update phase deltaTime reads fixedDeltaTime.
#include <cmath>

#include "engine/base/Exceptions.h"

namespace Engine {

class Time {
public:
    static float deltaTime() { return static_cast<float>(deltaTime_); }
    static float unscaledDeltaTime() { return static_cast<float>(unscaledDeltaTime_); }
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    static double realtimeSinceStartupAsDouble() { return realtime_; }
    static int frameCount() { return frameCount_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Scaled seconds since the last scene load in single mode (additive loads keep the clock).
    static float timeSinceSceneLoad() { return static_cast<float>(time_ - sceneLoadTime_); }
    // Engine use: a scene was loaded in single mode.
    static void MarkSceneLoaded() { sceneLoadTime_ = time_; }
    // The step of the fixed-update phase in scaled seconds (0.02); a positive finite value.
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float step) {
        if (!(step > 0) || !std::isfinite(step)) throw ArgumentOutOfRangeException("fixedDeltaTime");
        fixedDeltaTime_ = step;
    }
    // The scaled time at the start of the current fixed step.
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }

private:
    friend class Application;
    static inline double deltaTime_ = 0;
    static inline double unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double realtime_ = 0;
    static inline double sceneLoadTime_ = 0;
    static inline int frameCount_ = 0;
    static inline float timeScale_ = 1;
    static inline int targetFrameRate_ = -1;
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static inline float fixedDeltaTime_ = kDefaultFixedDeltaTime;
    static inline double fixedTime_ = 0;
    static inline double fixedAccumulator_ = 0;
};

} // namespace Engine
