#pragma once
// Attribution events. Reports made before the attribution SDK has started wait in a queue, unbounded,
// and are sent in order once it has; later ones are sent at once. Numbers are written in the
// invariant culture.
#include <cstdint>
#include <deque>
#include <string>

#include "engine/base/OrderedMap.h"

namespace ZEV::UserAcquisition {

class UserAcquisitionEvents {
public:
    using Parameters = Engine::OrderedMap<std::string, std::string>;

    class AppsFlyerCachedEvent {
    public:
        AppsFlyerCachedEvent(std::string event, Parameters parameters)
            : _event(std::move(event)), _parameters(std::move(parameters)) {}
        void Flush() const;

    private:
        std::string _event;
        Parameters _parameters;
    };

    static void ReportRegistration(const std::string& registrationMethod);
    static void ReportLogin();
    static void ReportPurchase(const std::string& transactionId, const std::string& itemId,
                               const std::string& itemType, double price, const std::string& currency,
                               std::int64_t quantity);
    static void ReportCustom(const std::string& event);
    static void ReportCustom(const std::string& event, const Parameters& parameters);
    static void TrySendEvent(const std::string& event, const Parameters& parameters);
    static void FlushQueue();

    static std::size_t QueuedCount() { return _afEventsQueue.size(); }
    static void ClearQueueForTests() { _afEventsQueue.clear(); }

private:
    static inline std::deque<AppsFlyerCachedEvent> _afEventsQueue;
};

} // namespace ZEV::UserAcquisition
