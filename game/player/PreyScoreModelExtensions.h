#pragma once
#include "game/player/PreyScoreModel.h"
#include "messages/MessagesFwd.h"

namespace Tarsk::Model {

struct PreyScoreModelExtensions {
    // The wire record of the line's prey, score and stars.
    static ::HuntedPreyScore GetHuntedPreyScore(const PreyScoreModel& model);
};

} // namespace Tarsk::Model
