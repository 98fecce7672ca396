#include "backend/stats/AdvertisingIdTracking.h"

#include <exception>

#include "backend/networking/WebRequest.h"
#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"

namespace ZevCommon {

void AdvertisingIdTracking::init(std::string appId, std::string trackingUrl) {
    appId_ = std::move(appId);
    trackingUrl_ = std::move(trackingUrl);
    initialized_ = true;
}

void AdvertisingIdTracking::trackUserId(const std::string& userId) {
    if (!initialized_) {
        Engine::Debug::LogError("[AdvertisingIdTracking] called trackUserId before initialization");
        return;
    }
    Engine::Ref<AdvertisingIdTracking> self(this);
    Engine::Application::RequestAdvertisingId(
        [self, userId](const std::string& id, bool trackingEnabled, const std::string& error) {
            if (self) self->OnAdvertisingId(userId, id, trackingEnabled, error);
        });
}

void AdvertisingIdTracking::OnAdvertisingId(const std::string& userId, const std::string& id, bool trackingEnabled,
                                            const std::string& error) {
    // The identifier stays out of release logs.
    if (Engine::Application::isDevelopmentBuild()) Engine::Debug::Log("[AdvertisingIdTracking] id: " + id);
    if (!error.empty()) {
        Engine::Debug::LogWarning("[AdvertisingIdTracking] " + error);
        return;
    }
    if (!trackingEnabled) {
        Engine::Debug::LogWarning("[AdvertisingIdTracking] tracking disabled by user");
        return;
    }
    if (id.empty()) Engine::Debug::LogWarning("[AdvertisingIdTracking] advertiser id is null");
    send(userId, id).Forget();
}

namespace {
Engine::Task<> Report(Engine::Ref<AdvertisingIdTracking> self, std::string url, Engine::CancellationToken token) {
    Engine::WebForm form;
    form.AddField("ensurePost", "");
    auto request = ZEV::Networking::WebRequest::Post(std::move(url), form);
    std::string error;
    try {
        auto operation = request->SendWebRequest();
        auto task = operation->ToTask(token);
        co_await task;
    } catch (const Engine::OperationCanceledException&) {
        co_return;
    } catch (const std::exception& e) {
        error = request->error().value_or(e.what());
    }
    if (!self) co_return;
    if (!error.empty())
        Engine::Debug::Log("[AdvertisingIdTracking] Error: " + error);
    else
        Engine::Debug::Log("[AdvertisingIdTracking] OK!");
}
} // namespace

Engine::Task<> AdvertisingIdTracking::send(std::string userId, std::string advertisingId) {
    std::string url = trackingUrl_;
    url += "?app=";
    url += Engine::WebForm::EscapeFormText(appId_);
    url += "&playerPortalId=";
    url += Engine::WebForm::EscapeFormText(userId);
    url += "&advertisingId=";
    url += Engine::WebForm::EscapeFormText(advertisingId);
    return Report(Engine::Ref<AdvertisingIdTracking>(this), std::move(url), lifetime_->Token());
}

void AdvertisingIdTracking::OnDestroy() { lifetime_->Cancel(); }

} // namespace ZevCommon

// The stored fields of AdvertisingIdTracking's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZevCommon::AdvertisingIdTracking, Engine::Behaviour, appId_, trackingUrl_)
