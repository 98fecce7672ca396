/*
 * Copies the prey id, score and stars out of the wire record.
 */
#include "game/player/HuntedPreyModel.h"

#include "messages/messages.pb.h"

namespace Tarsk::Systems {

HuntedPreyModel::HuntedPreyModel(const ::HuntedPreyScore& record)
    : preyId(record.prey_id()), score(record.score()), stars(record.stars()) {}

} // namespace Tarsk::Systems
