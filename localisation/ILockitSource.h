#pragma once
#include <string>

#include "engine/tasks/Task.h"
#include "localisation/LockitData.h"

namespace ZEV::LockitManager {

// Loads the texts of one language.
class ILockitSource {
public:
    virtual ~ILockitSource() = default;
    virtual Engine::Task<LockitData> Load(std::string language) = 0;
};

} // namespace ZEV::LockitManager
