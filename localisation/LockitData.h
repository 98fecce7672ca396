#pragma once
#include <optional>
#include <string>
#include <utility>

#include "engine/base/OrderedMap.h"
#include "localisation/LockitDataStatus.h"

namespace ZEV::LockitManager {

// Text id to text; ids are compared ordinally, entries keep the order of the file.
using LockitMap = Engine::OrderedMap<std::string, std::string>;

// What loading one source for one language gave. Read-only once made.
class LockitData {
public:
    // A failure without texts; only tasks need it, as the value of a default task.
    LockitData() = default;
    LockitData(LockitDataStatus status, std::optional<LockitMap> lockits)
        : status(status), lockits(std::move(lockits)) {}

    LockitDataStatus Status() const { return status; }
    // Empty for LanguageNoExist and for a file that did not parse; none for a failed download or merge.
    const std::optional<LockitMap>& Lockits() const { return lockits; }

private:
    LockitDataStatus status = LockitDataStatus::Error;
    std::optional<LockitMap> lockits;
};

} // namespace ZEV::LockitManager
