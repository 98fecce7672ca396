/*
 * Answers a dependency check on a worker thread, using a status that can be set beforehand. An
 * Available answer marks the app as started, which is what defaultApp reports. Threads stay in a
 * mutex-guarded list until WaitForCallbacks joins them; the reset hook does this before restoring
 * the defaults.
 */
#include "engine/sdk/MobileAppSdk.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/base/Debug.h"

namespace Engine {

namespace {
struct State {
    std::mutex mutex;
    DependencyStatus status = DependencyStatus::Available;
    std::atomic<bool> started{false};
    std::vector<std::thread> workers;
};
const MobileApp kDefaultApp{"[DEFAULT]"};

State& S() {
    static State* state = [] {
        auto* s = new State(); // lives for the process: the reset hook points at it
        Application::AddResetHook([] {
            // Join before locking: WaitForCallbacks takes the same non-recursive mutex, and a
            // worker still running could set started again after it was cleared.
            MobileAppSdk::WaitForCallbacks();
            auto& st = *state;
            std::lock_guard lock(st.mutex);
            st.status = DependencyStatus::Available;
            st.started = false;
        });
        return s;
    }();
    return *state;
}
} // namespace

std::string DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired:
        return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    return "UnavailableOther";
}

void MobileAppSdk::CheckDependencies(std::function<void(DependencyStatus)> callback) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // Fixed at the time of the call, so a status set later affects only later checks.
    const DependencyStatus status = s.status;
    s.workers.emplace_back([&s, status, callback = std::move(callback)] {
        // Set before the callback runs, so defaultApp is already non-null inside it. A later check
        // with another status does not clear it.
        if (status == DependencyStatus::Available) s.started = true;
        try {
            if (callback) callback(status);
        } catch (...) {
            // An exception leaving a thread's function would end the process through
            // std::terminate.
            Debug::LogException(std::current_exception());
        }
    });
}

const MobileApp* MobileAppSdk::defaultApp() {
    return S().started ? &kDefaultApp : nullptr;
}

void MobileAppSdk::SetDependencyStatusForTests(DependencyStatus status) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.status = status;
}

void MobileAppSdk::WaitForCallbacks() {
    auto& s = S();
    std::vector<std::thread> workers;
    {
        // Only the swap holds the lock; joining under it would deadlock with a callback that calls
        // CheckDependencies or SetDependencyStatusForTests.
        std::lock_guard lock(s.mutex);
        workers.swap(s.workers);
    }
    for (auto& worker : workers)
        worker.join();
}

} // namespace Engine
