#pragma once
#include <string>

namespace Tarsk::Model {

// A weapon the next level brings, as the level-up window's next-level panel lists it.
class LevelUpWeaponModel {
public:
    explicit LevelUpWeaponModel(std::string weaponId) : weaponId(std::move(weaponId)) {}

    const std::string& WeaponId() const { return weaponId; }
    void SetWeaponId(std::string value) { weaponId = std::move(value); }

private:
    std::string weaponId;
};

} // namespace Tarsk::Model
