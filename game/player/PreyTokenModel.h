#pragma once
#include <string>

#include "core/base/BaseObservable.h"
#include "game/player/IPreyTokenModel.h"

namespace Tarsk::Systems {

class PreyTokenModel : public ZEV::Base::BaseObservable, public IPreyTokenModel {
public:
    // Any amount is kept, a negative one too.
    PreyTokenModel(std::string preyId, int amount);

    const std::string& PreyId() const override { return preyId; }
    int Amount() const override { return amount; }
    // Announces only a different amount.
    void SetAmount(int value) override { UpdateValue(amount, value); }

private:
    std::string preyId;
    int amount = 0;
};

} // namespace Tarsk::Systems
