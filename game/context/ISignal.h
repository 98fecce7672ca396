#pragma once

namespace Tarsk::Code::Signals {

// Every signal is one, so a signal locator can hold any of them.
class ISignal {
public:
    virtual ~ISignal() = default;
};

} // namespace Tarsk::Code::Signals
