/*
 * Passes the text of each attribution callback unchanged to the SDK's debug log under a label;
 * UserAcquisitionService adds this component to its runtime object and registers it as the
 * receiver.
 */
#include "quality/acquisition/AppsFlyerBehaviour.h"

namespace ZEV::UserAcquisition {

void AppsFlyerBehaviour::onConversionDataSuccess(const std::string& conversionData) {
    Engine::Attribution::DebugLog("didReceiveConversionData", conversionData);
}

// The label is not the method's name: look for didReceiveConversionDataWithError in the log.
void AppsFlyerBehaviour::onConversionDataFail(const std::string& error) {
    Engine::Attribution::DebugLog("didReceiveConversionDataWithError", error);
}

void AppsFlyerBehaviour::onAppOpenAttribution(const std::string& attributionData) {
    Engine::Attribution::DebugLog("onAppOpenAttribution", attributionData);
}

void AppsFlyerBehaviour::onAppOpenAttributionFailure(const std::string& error) {
    Engine::Attribution::DebugLog("onAppOpenAttributionFailure", error);
}

} // namespace ZEV::UserAcquisition

// The stored fields of AppsFlyerBehaviour's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::UserAcquisition::AppsFlyerBehaviour, Engine::Behaviour)
