#pragma once
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "game/context/ISystem.h"

namespace Tarsk::Systems {

class ILockitSystem : public virtual ISystem {
public:
    // The current language code.
    virtual std::string Language() const = 0;
    virtual std::string GetLockit(const std::optional<std::string>& id) const = 0;
    // The text with its lockit references ("{:" + id + "}") expanded.
    virtual std::string ProcessText(const std::optional<std::string>& text) const = 0;
    // Brings the texts up to date with the backend: downloads the current language's remote texts when
    // the backend's hash differs from the packed texts' hash.
    virtual Engine::Task<> Load(std::string currentHttpUrl, std::string loginReplyLockitHash) = 0;
};

} // namespace Tarsk::Systems
