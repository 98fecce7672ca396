/*
 * Answers an authorization request with a logged warning and raises no event, so callers must not
 * wait for AuthorizationReceived.
 */
#include "quality/acquisition/Tracking.h"

#include "quality/acquisition/Logger.h"

namespace ZEV::UserAcquisition {

Engine::Event<Tracking::Status> Tracking::AuthorizationReceived;

void Tracking::RequestAuthorization() {
    Logger::Log(Logger::Level::Warning, "Calls to RequestAuthorization have no response on this platform!");
}

} // namespace ZEV::UserAcquisition
