#pragma once
// Asks the platform for the device's advertising identifier and, when the user allows tracking,
// reports it with the player's id: a POST to trackingUrl + "?app=<appId>&playerPortalId=<userId>
// &advertisingId=<id>" (values form-escaped: unreserved characters kept, a blank as "+", others as
// upper-case %XX) with the one form field "ensurePost" empty. The id line is written in development
// builds only. Destroying the component ends a report in flight without a callback.
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace ZevCommon {

class AdvertisingIdTracking : public Engine::Behaviour {
public:
    AdvertisingIdTracking() = default;

    void init(std::string appId, std::string trackingUrl);
    void trackUserId(const std::string& userId);
    // The report's post, run by the component itself.
    Engine::Task<> send(std::string userId, std::string advertisingId);

    bool initialized() const { return initialized_; }
    const std::string& appId() const { return appId_; }
    const std::string& trackingUrl() const { return trackingUrl_; }

    ENGINE_DECLARE_FIELDS(AdvertisingIdTracking)

protected:
    void OnDestroy() override;

private:
    void OnAdvertisingId(const std::string& userId, const std::string& id, bool trackingEnabled,
                         const std::string& error);

    std::string appId_;
    std::string trackingUrl_;
    bool initialized_ = false;
    std::shared_ptr<Engine::CancellationTokenSource> lifetime_ = std::make_shared<Engine::CancellationTokenSource>();
};

} // namespace ZevCommon
