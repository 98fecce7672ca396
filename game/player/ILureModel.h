#pragma once
#include <memory>
#include <optional>
#include <string>

#include "game/player/LureUpgradeAvailability.h"
#include "messages/MessagesFwd.h"
#include "mvvm/mvvm/IObservableValue.h"

namespace Tarsk {
class IContext;
}

namespace Tarsk::Systems {

// The player's lure of one prey: its level, how many are gathered, and whether the player has seen it.
class ILureModel {
public:
    virtual ~ILureModel() = default;

    // The prey id; none until the first record is applied.
    virtual std::shared_ptr<ZEV::MVVM::IObservableValue<std::optional<std::string>>> Id() const = 0;
    virtual std::shared_ptr<ZEV::MVVM::IObservableValue<int>> Level() const = 0;
    virtual std::shared_ptr<ZEV::MVVM::IObservableValue<int>> Amount() const = 0;
    virtual std::shared_ptr<ZEV::MVVM::IObservableValue<bool>> IsNew() const = 0;
    virtual void ChangeLevel(int newLevel) = 0;
    virtual void ChangeAmount(int newAmount) = 0;
    virtual void Update(const ::Lure& lure) = 0;
    virtual bool GetNew() const = 0;
    virtual void SetNew(bool isNew) = 0;
    // Whether the lure can be upgraded now, by the content and the player the context holds.
    virtual LureUpgradeAvailability GetUpgradeAvailability(const std::shared_ptr<IContext>& context) const = 0;
};

} // namespace Tarsk::Systems
