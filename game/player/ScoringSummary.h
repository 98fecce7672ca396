#pragma once

namespace Tarsk::Model {

// A hunt's score totals, filled by the hunt's scoring.
struct ScoringSummary {
    int totalScore = 0;
    int skillsAndPowerUpsScore = 0;
    int barrierBonus = 0;
    int primaryKillScore = 0;
    int secondaryKillScore = 0;

    ScoringSummary() = default;
    // Note the order, which is not the fields' order.
    ScoringSummary(int totalScore, int primaryKillScore, int secondaryKillScore, int skillsAndPowerUpsScore,
                   int barrierBonus)
        : totalScore(totalScore), skillsAndPowerUpsScore(skillsAndPowerUpsScore), barrierBonus(barrierBonus),
          primaryKillScore(primaryKillScore), secondaryKillScore(secondaryKillScore) {}
};

} // namespace Tarsk::Model
