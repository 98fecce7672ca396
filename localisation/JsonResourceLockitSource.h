#pragma once
#include "localisation/ResourceLockitSource.h"

namespace ZEV::LockitManager {

// A packed lockit file in the JSON lockit format (JsonLockits).
class JsonResourceLockitSource : public ResourceLockitSource {
public:
    using ResourceLockitSource::ResourceLockitSource;

    LockitMap ParseLockits(const std::string& text) override;
};

} // namespace ZEV::LockitManager
