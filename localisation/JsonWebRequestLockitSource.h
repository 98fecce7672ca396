#pragma once
#include "localisation/WebRequestLockitSource.h"

namespace ZEV::LockitManager {

// A downloaded lockit file in the JSON lockit format (JsonLockits).
class JsonWebRequestLockitSource : public WebRequestLockitSource {
public:
    using WebRequestLockitSource::WebRequestLockitSource;

    LockitMap ParseLockits(const std::string& text) override;
};

} // namespace ZEV::LockitManager
