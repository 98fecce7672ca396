#pragma once
#include <cstdint>

#include "core/base/ISwitchable.h"

namespace ZEV::Base {

// On while at least one holder has switched it on. Only the crossings 0 -> 1 and 1 -> 0 run a hook;
// Off is not guarded at zero, so surplus Offs must be made up by as many Ons.
class CountableSwitchable : public virtual ISwitchable {
public:
    CountableSwitchable() = default;

    bool IsOn() const override { return count > 0; }
    void On() override;
    void Off() override;

protected:
    virtual void OnSwitchOn() {}
    virtual void OnSwitchOff() {}

    std::int32_t Count() const { return count; }

private:
    std::int32_t count = 0;
};

} // namespace ZEV::Base
