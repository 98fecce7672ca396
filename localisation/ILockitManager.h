#pragma once
#include <optional>
#include <string>

#include "engine/tasks/Task.h"

namespace ZEV::LockitManager {

class ILockitManager {
public:
    virtual ~ILockitManager() = default;
    virtual std::string Language() const = 0;
    virtual Engine::Task<> Initialize() = 0;
    virtual Engine::Task<> LoadRemote() = 0;
    // The text for a text id; none (absent) is not an id.
    virtual std::string GetLockit(const std::optional<std::string>& id) const = 0;
};

} // namespace ZEV::LockitManager
