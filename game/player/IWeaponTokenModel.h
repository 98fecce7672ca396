#pragma once
#include <string>

#include "core/base/IObservable.h"

namespace Tarsk::Systems {

// The player's balance of one weapon's tokens; a new balance is announced through update.
class IWeaponTokenModel : public virtual ZEV::Base::IObservable {
public:
    virtual const std::string& WeaponId() const = 0;
    virtual int Amount() const = 0;
    virtual void SetAmount(int value) = 0;
};

} // namespace Tarsk::Systems
