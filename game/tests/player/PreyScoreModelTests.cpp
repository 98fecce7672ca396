/*
 * Covers the small value types around the score of a hunt: the score line with its badges, its
 * conversion into a wire record, the test for shared state flags and the argument order of the
 * summary. No player, content or context is involved, so each test builds its values directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/player/PreyScoreModel.h"
#include "game/player/PreyScoreModelExtensions.h"
#include "game/player/PreyState.h"
#include "game/player/ScoringSummary.h"
#include "messages/messages.pb.h"

using namespace Tarsk::Model;

TEST(PreyScoreModel, OnlyAKilledPreyEarnsBadges) {
    const std::vector<::BadgeType> all = {::NEW_PREY, ::PREY_RANK_UP, ::PLAYER_PREY_RECORD,
                                          ::PLAYER_CROSS_PREY_RECORD};
    // Holds all four badges and still reports none, because the first of the two closing flags
    // says that the prey was not killed.
    const PreyScoreModel escaped("p1", 40, 0, all, 0, 3, false, true);
    EXPECT_FALSE(escaped.IsNew() || escaped.IsRanking() || escaped.IsHighscore() || escaped.IsCross());
    EXPECT_FALSE(escaped.IsDead());

    // For a killed prey each badge is looked up by itself, so only the two listed here are
    // reported.
    const PreyScoreModel killed("p1", 40, 2, {::NEW_PREY, ::PLAYER_CROSS_PREY_RECORD}, 7, 3, true, false);
    EXPECT_TRUE(killed.IsNew());
    EXPECT_FALSE(killed.IsRanking());
    EXPECT_FALSE(killed.IsHighscore());
    EXPECT_TRUE(killed.IsCross());
    EXPECT_EQ(killed.Rank(), 7);
    EXPECT_EQ(killed.MaxStars(), 3);

    for (const auto* line : {&escaped, &killed}) {
        // Both lines score 40, so the maximum of 10 is not a limit on the score and does not
        // follow from it.
        EXPECT_EQ(line->MaxScore(), 10);
        EXPECT_EQ(line->IsSecondary(), !line->IsPrimary());
    }
}

TEST(PreyScoreModel, GetHuntedPreyScoreCopiesPreyScoreAndStars) {
    struct Case {
        std::string prey;
        int score;
        int stars;
    };
    // The second case checks that a zero score and zero stars are carried over like other values.
    for (const auto& c : {Case{"p1", 120, 3}, Case{"p2", 0, 0}}) {
        const auto record = PreyScoreModelExtensions::GetHuntedPreyScore(
            PreyScoreModel(c.prey, c.score, c.stars, {}, 0, 3, true, true));
        EXPECT_EQ(record.prey_id(), c.prey);
        EXPECT_EQ(record.score(), c.score);
        EXPECT_EQ(record.stars(), c.stars);
    }
}

TEST(PreyState, HasFlagFastAsksForASharedBit) {
    // One common bit is enough: the two sides share Dead, and it does not matter that Stunned is
    // missing on the left.
    EXPECT_TRUE(PreyStateExtensions::HasFlagFast(PreyState::Idle | PreyState::Dead,
                                                 PreyState::Dead | PreyState::Stunned));
    EXPECT_FALSE(PreyStateExtensions::HasFlagFast(PreyState::Idle | PreyState::Rush, PreyState::Stunned));
}

TEST(ScoringSummary, TheConstructorTakesKillScoresBeforeSkills) {
    // The five arguments are plain numbers, so the compiler would not notice two of them swapped.
    // Distinct values make such a swap fail here.
    const ScoringSummary summary(100, 40, 30, 20, 10);
    EXPECT_EQ(summary.totalScore, 100);
    EXPECT_EQ(summary.primaryKillScore, 40);
    EXPECT_EQ(summary.secondaryKillScore, 30);
    EXPECT_EQ(summary.skillsAndPowerUpsScore, 20);
    EXPECT_EQ(summary.barrierBonus, 10);
}
