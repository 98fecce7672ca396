/*
 * Turns game events into a name and string parameters and passes them to TrySendEvent, which
 * either sends them or appends them to a static queue. UserAcquisitionService's started flag
 * decides which. The service sets that flag first and then calls FlushQueue, which puts the
 * waiting events through TrySendEvent again, oldest first.
 */
#include "quality/acquisition/UserAcquisitionEvents.h"

#include "engine/base/Format.h"
#include "engine/sdk/Attribution.h"
#include "quality/acquisition/Logger.h"
#include "quality/acquisition/UserAcquisitionService.h"

namespace ZEV::UserAcquisition {

// Takes the same path as a fresh report, so it checks the started flag again and would queue a new
// copy if the SDK were not running.
void UserAcquisitionEvents::AppsFlyerCachedEvent::Flush() const {
    TrySendEvent(_event, _parameters);
}

void UserAcquisitionEvents::ReportRegistration(const std::string& registrationMethod) {
    Parameters parameters;
    parameters.Add("af_registration_method", registrationMethod);
    TrySendEvent("af_complete_registration", parameters);
}

void UserAcquisitionEvents::ReportLogin() {
    TrySendEvent("af_login", {});
}

void UserAcquisitionEvents::ReportPurchase(const std::string& transactionId, const std::string& itemId,
                                           const std::string& itemType, double price,
                                           const std::string& currency, std::int64_t quantity) {
    // Formatted once, so af_price and af_revenue carry identical text.
    const std::string priceText = Engine::ToString(price);
    Parameters parameters;
    parameters.Add("af_content_id", itemId);
    parameters.Add("af_content_type", itemType);
    parameters.Add("af_quantity", Engine::ToString(quantity));
    parameters.Add("af_price", priceText);
    parameters.Add("af_revenue", priceText);
    parameters.Add("af_currency", currency);
    parameters.Add("af_receipt_id", transactionId);
    TrySendEvent("af_purchase", parameters);
}

void UserAcquisitionEvents::ReportCustom(const std::string& event) {
    TrySendEvent(event, {});
}

void UserAcquisitionEvents::ReportCustom(const std::string& event, const Parameters& parameters) {
    TrySendEvent(event, parameters);
}

void UserAcquisitionEvents::TrySendEvent(const std::string& event, const Parameters& parameters) {
    if (UserAcquisitionService::AppsFlyerStarted()) {
        Engine::Attribution::SendEvent(event, parameters);
        std::string text = "AppsFlyer event [";
        text += event;
        text += "] sent";
        Logger::Log(Logger::Level::Info, text);
        return;
    }
    // The queue entry holds its own copies of the name and parameters, so the caller's objects may
    // be gone by the time it is sent.
    _afEventsQueue.emplace_back(event, parameters);
    std::string text = "AppsFlyer event [";
    text += event;
    text += "] has been cached and will be sent later";
    Logger::Log(Logger::Level::Info, text);
}

void UserAcquisitionEvents::FlushQueue() {
    // Taken before the loop empties the queue, for the closing message.
    const std::size_t count = _afEventsQueue.size();
    if (count == 0) {
        Logger::Log(Logger::Level::Verbose, "No AppsFlyer cached events found");
        return;
    }
    // Needs AppsFlyerStarted() to be true: otherwise Flush would append an entry for each one
    // removed and the loop would not end.
    while (!_afEventsQueue.empty()) {
        AppsFlyerCachedEvent next = std::move(_afEventsQueue.front());
        // The entry leaves the queue before it is sent, so an exception from the send does not
        // leave it there to go out twice.
        _afEventsQueue.pop_front();
        next.Flush();
    }
    Logger::Log(Logger::Level::Info,
                Engine::Format("Flushed {0} cached AppsFlyer events", static_cast<int>(count)));
}

} // namespace ZEV::UserAcquisition
