#pragma once

namespace Tarsk::Utils {

class Pool;

// A component told each time the pool hands out the object that carries it (before it is activated).
class IPoolableComponent {
public:
    virtual ~IPoolableComponent() = default;
    virtual void OnPoolAwake(Pool& pool) = 0;
};

} // namespace Tarsk::Utils
