#pragma once
// The wrapper's settings asset ("settings/UserAcquisitionSettings"), loaded on first use and kept.
// The keys are the build's values, never the code's.
#include <string>

#include "engine/scene/DataAsset.h"

namespace ZEV::UserAcquisition {

class UserAcquisitionSettings : public Engine::DataAsset {
public:
    // NullReferenceException when the build carries no such asset (or one that is not these settings).
    static Engine::Ref<UserAcquisitionSettings> Instance();

    const std::string& AppsFlyerDevKey() const { return _afDevKey; }
    void SetAppsFlyerDevKey(std::string value) { _afDevKey = std::move(value); }
    const std::string& AppsFlyerAppId() const { return _afAppId; }
    void SetAppsFlyerAppId(std::string value) { _afAppId = std::move(value); }
    bool FirebaseAutoStart() const { return _fireAutoStart; }
    void SetFirebaseAutoStart(bool value) { _fireAutoStart = value; }
    bool TrackingAutoRequest() const { return _trackingAutoRequest; }
    void SetTrackingAutoRequest(bool value) { _trackingAutoRequest = value; }

    ENGINE_DECLARE_FIELDS(UserAcquisitionSettings)

private:
    static inline Engine::Ref<UserAcquisitionSettings> _instance;

    std::string _afDevKey;
    std::string _afAppId;
    bool _fireAutoStart = false;
    bool _trackingAutoRequest = false;
};

} // namespace ZEV::UserAcquisition
