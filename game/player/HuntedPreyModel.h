#pragma once
#include <string>

#include "messages/MessagesFwd.h"

namespace Tarsk::Systems {

// The player's best hunt result for one prey. A new result replaces the whole record.
class HuntedPreyModel {
public:
    explicit HuntedPreyModel(const ::HuntedPreyScore& record);

    const std::string& PreyId() const { return preyId; }
    int Score() const { return score; }
    int Stars() const { return stars; }

private:
    std::string preyId;
    int score;
    int stars;
};

} // namespace Tarsk::Systems
