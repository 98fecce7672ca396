#pragma once
#include <memory>
#include <string>

#include "core/base/BaseObservable.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::Model {

// The player's progress in one hunting location. Only the unlocked weapon trait count is observable;
// a screen reads the other counts when it is built. The model never announces its own update.
class LocationModel : public ZEV::Base::BaseObservable {
public:
    LocationModel(std::string identifier, int unlockedLureAmount, int totalLureAmount,
                  int unlockedWeaponTraitAmount, int totalWeaponTraitAmount, int level, bool isLocked);

    const std::string& Identifier() const { return identifier; }
    int UnlockedLureAmount() const { return unlockedLureAmount; }
    void SetUnlockedLureAmount(int value) { unlockedLureAmount = value; }
    int TotalLureAmount() const { return totalLureAmount; }
    std::shared_ptr<ZEV::MVVM::IObservableValue<int>> UnlockedWeaponTraitAmount() const {
        return unlockedWeaponTraitAmount;
    }
    // Notifies the count's watchers when it differs.
    void SetUnlockedWeaponTraitAmount(int value) { unlockedWeaponTraitAmount->Setup(value); }
    int TotalWeaponTraitAmount() const { return totalWeaponTraitAmount; }
    // The player level at which the location unlocks.
    int Level() const { return level; }
    bool IsLocked() const { return isLocked; }
    void SetIsLocked(bool value) { isLocked = value; }

private:
    std::string identifier;
    int unlockedLureAmount = 0;
    int totalLureAmount = 0;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<int>> unlockedWeaponTraitAmount =
        std::make_shared<ZEV::MVVM::ModifiableValue<int>>(0);
    int totalWeaponTraitAmount = 0;
    int level = 0;
    bool isLocked = false;
};

} // namespace Tarsk::Model
