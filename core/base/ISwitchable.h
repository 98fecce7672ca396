#pragma once

namespace ZEV::Base {

// An object that is either on or off. Implementations inherit it virtually, so that a class may
// reach it through several interfaces and still have one IsOn.
class ISwitchable {
public:
    virtual ~ISwitchable() = default;
    virtual bool IsOn() const = 0;
    virtual void On() = 0;
    virtual void Off() = 0;
};

} // namespace ZEV::Base
