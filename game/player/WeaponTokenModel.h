#pragma once
#include <string>

#include "core/base/BaseObservable.h"
#include "game/player/IWeaponTokenModel.h"

namespace Tarsk::Systems {

class WeaponTokenModel : public ZEV::Base::BaseObservable, public IWeaponTokenModel {
public:
    // Any amount is kept, a negative one too.
    WeaponTokenModel(std::string weaponId, int amount);

    const std::string& WeaponId() const override { return weaponId; }
    int Amount() const override { return amount; }
    // Announces only a different amount.
    void SetAmount(int value) override { UpdateValue(amount, value); }

private:
    std::string weaponId;
    int amount = 0;
};

} // namespace Tarsk::Systems
