#pragma once
// The frame loop. Step(dt) runs one frame in this fixed order:
//   1. advance time (frameCount, scaled and unscaled deltas)
//   2. work posted from other threads (MainThread::Post)
//   3. input
//   4. fixed update: floor(accumulated scaled time / Time::fixedDeltaTime) steps, the accumulation
//      capped at 1/3 s (the rest is dropped); deltaTime reads fixedDeltaTime inside
//   5. task continuations at update timing
//   6. Start of newly enabled behaviours, then Update
//   7. task continuations at late-update timing
//   8. LateUpdate
//   9. layout and canvas rebuild
//  10. end-of-frame continuations
//  11. deferred destruction
// Later engine facets (scene, UI, input) plug their steps in as frame hooks at their phase.
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/SystemLanguage.h"

namespace Engine {

enum class RuntimePlatform { Editor, Android, IPhonePlayer, LinuxPlayer };

// FixedUpdate hooks run once per fixed step.
enum class FramePhase { Input, Update, LateUpdate, Layout, DeferredDestroy, FixedUpdate };

enum class ClockMode { Virtual, Real };

class Application {
public:
    // Runs one frame. Under the virtual clock dt is the frame's unscaled duration in seconds.
    static void Step(float dt);
    // Runs frames until the predicate holds or maxFrames have run; returns whether it held.
    static bool StepUntil(const std::function<bool()>& done, float dt, int maxFrames);
    // Paces frames by the wall clock (targetFrameRate, 60 when unset) until Quit or the predicate holds.
    static void RunRealtime(const std::function<bool()>& done = {});
    static bool IsInFrame() { return inFrame_; }

    static ClockMode clockMode() { return clockMode_; }
    static void SetClockMode(ClockMode mode) { clockMode_ = mode; }

    static bool isPlaying() { return isPlaying_; }
    static void SetIsPlaying(bool playing) { isPlaying_ = playing; }
    static RuntimePlatform platform() { return platform_; }
    static void SetPlatform(RuntimePlatform p) { platform_ = p; }
    static bool isEditor() { return platform_ == RuntimePlatform::Editor; }
    static bool isMobilePlatform() {
        return platform_ == RuntimePlatform::Android || platform_ == RuntimePlatform::IPhonePlayer;
    }
    static bool isDevelopmentBuild() { return developmentBuild_; }
    static void SetDevelopmentBuild(bool dev) { developmentBuild_ = dev; }
    static SystemLanguage systemLanguage() { return systemLanguage_; }
    static void SetSystemLanguage(SystemLanguage language) { systemLanguage_ = language; }
    static const std::string& deviceModel() { return deviceModel_; }
    static void SetDeviceModel(std::string model) { deviceModel_ = std::move(model); }
    // "Android", "IPhonePlayer", "LinuxPlayer" or "Editor" (defined with the services below).
    static std::string platformName();
    static const std::string& version() { return version_; }
    static void SetVersion(std::string v) { version_ = std::move(v); }

    // Raised once by Quit(), before the loop stops.
    static Event<>& quitting();
    static void Quit();
    static bool isQuitting() { return quitRequested_; }

    // ---- platform services (engine/app/ApplicationServices.cpp)
    // Records the address; no program is started. Tests read openedUrls().
    static void OpenUrl(const std::string& url);
    static const std::vector<std::string>& openedUrls();
    // Answers in the next frame's update with the settable (id, tracking allowed, error); returns true.
    using AdvertisingIdCallback = std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;
    static bool RequestAdvertisingId(AdvertisingIdCallback callback);
    static void SetAdvertisingIdForTests(std::string id, bool trackingEnabled, std::string error);
    // The handler of failures nobody caught; returns the previous one. nullptr restores the default,
    // which logs the failure as an exception, reports it to the crash reporter, flushes the log and
    // ends the process with std::abort(), as a crash does.
    using UncaughtExceptionHandler = std::function<void(std::exception_ptr error)>;
    static UncaughtExceptionHandler SetUncaughtExceptionHandler(UncaughtExceptionHandler handler);
    static void RaiseUncaughtException(std::exception_ptr error);
    // Engine use: where the default handler reports a crash (the crash-reporting stand-in sets it).
    static void SetCrashReportHook(std::function<void(std::exception_ptr)> hook);

    // Registers a step of an engine facet at its phase; hooks of one phase run in ascending order.
    static int AddFrameHook(FramePhase phase, int order, std::function<void()> hook);
    static void RemoveFrameHook(int id);

    // Returns the loop to a fresh state between tests: time, frame count, flags, pending waits and
    // suspended tasks, queued posts, the quit flag. Frame hooks stay registered.
    static void ResetForTests();
    // Registers a reset step of an engine facet, run by ResetForTests.
    static void AddResetHook(std::function<void()> hook);

private:
    static void RunHooks(FramePhase phase);
    static void RunFixedSteps();

    static inline bool inFrame_ = false;
    static inline bool isPlaying_ = true;
    static inline bool developmentBuild_ = false;
    static inline bool quitRequested_ = false;
    static inline RuntimePlatform platform_ = RuntimePlatform::LinuxPlayer;
    static inline ClockMode clockMode_ = ClockMode::Virtual;
    static inline SystemLanguage systemLanguage_ = SystemLanguage::English;
    static inline std::string deviceModel_ = "Headless";
    static inline std::string version_ = "0.0.0";
};

} // namespace Engine
