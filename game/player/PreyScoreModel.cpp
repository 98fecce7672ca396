/*
 * Reads the badge list once, while the summary line is built, and turns four badge types into
 * flags; the list itself is not kept. The flags have no setters, so a later SetScore or SetRank
 * leaves them as they were.
 */
#include "game/player/PreyScoreModel.h"

#include "messages/messages.pb.h"

#include <algorithm>
#include <utility>

namespace Tarsk::Model {

PreyScoreModel::PreyScoreModel(std::string preyId, int score, int stars,
                               const std::vector<::BadgeType>& badges, int newRank, int maxStars, bool isDead,
                               bool isPrimary)
    : preyId(std::move(preyId)), score(score), maxScore(10), stars(stars), maxStars(maxStars), rank(newRank),
      isDead(isDead), isPrimary(isPrimary) {
    if (isDead) {
        const auto has = [&](::BadgeType badge) {
            return std::find(badges.begin(), badges.end(), badge) != badges.end();
        };
        isNew = has(::NEW_PREY);
        isRanking = has(::PREY_RANK_UP);
        isHighscore = has(::PLAYER_PREY_RECORD);
        isCross = has(::PLAYER_CROSS_PREY_RECORD);
    }
}

} // namespace Tarsk::Model
