#pragma once
// Stand-in of the attribution SDK: records every call with its arguments; nothing is sent and nothing
// given is logged. Conversion callbacks reach the receiver only through the Simulate calls of tests,
// on the main thread.
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Ref.h"
#include "engine/sdk/SdkCall.h"

namespace Engine {

class IConversionDataReceiver {
public:
    virtual ~IConversionDataReceiver() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

class Attribution {
public:
    static void Initialize(const std::string& devKey, const std::string& appId,
                           const Ref<IConversionDataReceiver>& receiver);
    static void SetCustomerUserId(const std::string& id);
    static void Start();
    static void SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& parameters);
    static void DebugLog(const std::string& name, const std::string& text);
    static const std::vector<SdkCall>& calls();

    // Each reaches the receiver given to Initialize; without a live one it warns.
    static void SimulateConversionDataSuccess(const std::string& conversionData);
    static void SimulateConversionDataFail(const std::string& error);
    static void SimulateAppOpenAttribution(const std::string& attributionData);
    static void SimulateAppOpenAttributionFailure(const std::string& error);
};

} // namespace Engine
