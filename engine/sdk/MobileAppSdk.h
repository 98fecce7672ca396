#pragma once
// Stand-in of the mobile app SDK. CheckDependencies completes on a worker thread of its own, as the
// real SDK does: callers must not touch game state from the callback without posting to the main
// thread. The status is settable (Available by default).
#include <functional>
#include <string>

namespace Engine {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther
};

std::string DependencyStatusName(DependencyStatus status);

struct MobileApp {
    std::string name;
};

class MobileAppSdk {
public:
    static void CheckDependencies(std::function<void(DependencyStatus)> callback);
    // The started app; none before a check has answered Available.
    static const MobileApp* defaultApp();

    static void SetDependencyStatusForTests(DependencyStatus status);
    // Waits for the callbacks still running (the test reset does too).
    static void WaitForCallbacks();
};

} // namespace Engine
