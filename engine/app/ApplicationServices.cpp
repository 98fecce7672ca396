// The platform services of Application: opened addresses, the advertising id, uncaught failures.
#include <cstdio>
#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/time/PlayerLoop.h"

namespace Engine {

namespace {
// Handing back a fresh Services() is the whole reset, so a field added here needs no reset code of
// its own, only a default that means "nothing happened yet".
struct Services {
    std::vector<std::string> openedUrls;
    std::string advertisingId;
    bool trackingEnabled = false;
    std::string advertisingError;
    Application::UncaughtExceptionHandler handler;
};

Services& S() {
    // Runs once, on the first use of any service, so the reset hook is added a single time however
    // often S() is called.
    static Services* services = [] {
        auto* s = new Services(); // lives for the process: the reset hook points at it
        Application::AddResetHook([s] { *s = Services(); });
        return s;
    }();
    return *services;
}

// Kept outside the reset: the crash reporter registers once per process.
std::function<void(std::exception_ptr)>& CrashReportHook() {
    static std::function<void(std::exception_ptr)> hook;
    return hook;
}

[[noreturn]] void DefaultUncaughtExceptionHandler(std::exception_ptr error) {
    Debug::LogException(error);
    if (auto& report = CrashReportHook()) {
        try {
            report(error);
        } catch (...) {
            // The process is ending; a failing reporter must not hide the crash.
        }
    }
    // abort() need not flush the stdio buffers, so without these calls the last log lines could be
    // lost.
    std::fflush(stdout);
    std::fflush(stderr);
    std::abort();
}
} // namespace

std::string Application::platformName() {
    switch (platform_) {
    case RuntimePlatform::Editor:
        return "Editor";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhonePlayer:
        return "IPhonePlayer";
    case RuntimePlatform::LinuxPlayer:
        return "LinuxPlayer";
    }
    return "Unknown";
}

void Application::OpenUrl(const std::string& url) {
    S().openedUrls.push_back(url);
}
const std::vector<std::string>& Application::openedUrls() {
    return S().openedUrls;
}

bool Application::RequestAdvertisingId(AdvertisingIdCallback callback) {
    // A request without a callback still reports success, but nothing is scheduled.
    if (!callback) return true;
    const Services& s = S();
    // The answer is copied at request time: changing the id or resetting the services afterwards
    // does not alter what a pending callback receives.
    PlayerLoop::Schedule(PlayerLoopTiming::Update,
                         [callback = std::move(callback), id = s.advertisingId, tracking = s.trackingEnabled,
                          error = s.advertisingError] {
                             try {
                                 callback(id, tracking, error);
                             } catch (...) {
                                 Debug::LogException(std::current_exception());
                             }
                             return true;
                         });
    return true;
}

void Application::SetAdvertisingIdForTests(std::string id, bool trackingEnabled, std::string error) {
    auto& s = S();
    s.advertisingId = std::move(id);
    s.trackingEnabled = trackingEnabled;
    s.advertisingError = std::move(error);
}

Application::UncaughtExceptionHandler
Application::SetUncaughtExceptionHandler(UncaughtExceptionHandler handler) {
    // The old handler goes back to the caller, who can restore it later. Setting an empty handler
    // brings the default one back into use.
    auto previous = std::move(S().handler);
    S().handler = std::move(handler);
    return previous;
}

void Application::RaiseUncaughtException(std::exception_ptr error) {
    // Works on a copy, so a handler that replaces itself or triggers a reset does not destroy the
    // function while it runs. A custom handler may return to the caller; the default one ends the
    // process.
    if (auto handler = S().handler) return handler(error);
    DefaultUncaughtExceptionHandler(error);
}

void Application::SetCrashReportHook(std::function<void(std::exception_ptr)> hook) {
    CrashReportHook() = std::move(hook);
}

} // namespace Engine
