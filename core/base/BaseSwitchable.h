#pragma once
#include "core/base/ISwitchable.h"

namespace ZEV::Base {

// On and Off change the state first and then run the hook, so a hook already reads the new state;
// switching to the state it is in does nothing.
class BaseSwitchable : public virtual ISwitchable {
public:
    BaseSwitchable() = default;

    bool IsOn() const override { return isOn; }
    void On() override;
    void Off() override;

protected:
    virtual void OnSwitchOn() {}
    virtual void OnSwitchOff() {}

private:
    bool isOn = false;
};

} // namespace ZEV::Base
