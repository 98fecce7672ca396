#pragma once
// The platform's tracking-authorization prompt. This platform has none: no authorization is required,
// the status is Authorized and AuthorizationReceived is never raised by the platform.
#include "engine/base/Event.h"

namespace ZEV::UserAcquisition {

class Tracking {
public:
    enum class Status { Unknown = 0, Authorized = 1, Denied = 2 };

    static Engine::Event<Status> AuthorizationReceived;

    // Logs that the call has no answer here.
    static void RequestAuthorization();
    static Status GetStatus() { return Status::Authorized; }
    static bool IsAuthorizationRequired() { return authorizationRequired; }

    // Tests stand in for a platform that asks the user.
    static void SetAuthorizationRequiredForTests(bool required) { authorizationRequired = required; }

private:
    static inline bool authorizationRequired = false;
};

} // namespace ZEV::UserAcquisition
