#pragma once
#include <string>

namespace Tarsk::Model {

// A prey the next level brings, as the level-up window's next-level panel lists it.
class LevelUpPreyModel {
public:
    explicit LevelUpPreyModel(std::string preyId) : preyId(std::move(preyId)) {}

    const std::string& PreyId() const { return preyId; }
    void SetPreyId(std::string value) { preyId = std::move(value); }

private:
    std::string preyId;
};

} // namespace Tarsk::Model
