/*
 * Copies three of the line's fields into the message; the rank, the maxima and the badge flags
 * stay behind.
 */
#include "game/player/PreyScoreModelExtensions.h"

#include "messages/messages.pb.h"

namespace Tarsk::Model {

::HuntedPreyScore PreyScoreModelExtensions::GetHuntedPreyScore(const PreyScoreModel& model) {
    ::HuntedPreyScore score;
    score.set_prey_id(model.PreyId());
    score.set_score(model.Score());
    score.set_stars(model.Stars());
    return score;
}

} // namespace Tarsk::Model
