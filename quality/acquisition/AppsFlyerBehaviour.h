#pragma once
// Receives the attribution SDK's conversion callbacks; each only goes to the SDK's debug log.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/sdk/Attribution.h"

namespace ZEV::UserAcquisition {

class AppsFlyerBehaviour : public Engine::Behaviour, public Engine::IConversionDataReceiver {
public:
    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

    ENGINE_DECLARE_FIELDS(AppsFlyerBehaviour)
};

} // namespace ZEV::UserAcquisition
