/*
 * Loads the settings asset on first request, shares that one instance with later callers, and
 * turns a failed load into one explanatory exception.
 */
#include "quality/acquisition/UserAcquisitionSettings.h"

#include "engine/base/Exceptions.h"

namespace ZEV::UserAcquisition {

Engine::Ref<UserAcquisitionSettings> UserAcquisitionSettings::Instance() {
    if (_instance) return _instance;
    try {
        _instance = Engine::DataAsset::Load<UserAcquisitionSettings>("settings/UserAcquisitionSettings");
    } catch (const Engine::ArgumentException&) {
        // A rejected load is treated like an empty result, so both reach the same error below.
        // Nothing is kept then, and the next call tries the load again.
        _instance = {};
    }
    if (!_instance)
        throw Engine::NullReferenceException(
            "No UserAcquisitionSettings found! A UserAcquisitionSettings.asset "
            "should be always located under a Resources folder.");
    return _instance;
}

} // namespace ZEV::UserAcquisition

// The stored fields of UserAcquisitionSettings's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::UserAcquisition::UserAcquisitionSettings, Engine::DataAsset, _afDevKey, _afAppId,
                             _fireAutoStart, _trackingAutoRequest)
