#pragma once

namespace Tarsk::Systems {

// Anything a context hands out: systems, and plain settings assets registered for look-up only.
class ISystem {
public:
    virtual ~ISystem() = default;
};

} // namespace Tarsk::Systems
