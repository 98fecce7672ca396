#pragma once
#include <cstdint>

namespace Tarsk::Code::Model {

// An event's ranking standing. Made without arguments it is not valid (no ranking data yet).
class EventRankingModel {
public:
    EventRankingModel() = default;
    EventRankingModel(bool claimed, bool hasRewards, std::int64_t playerRank, double playerScore)
        : IsValid_(true), Claimed(claimed), HasRewards(hasRewards), PlayerRank_(playerRank),
          PlayerScore_(playerScore) {}

    bool IsValid() const { return IsValid_; }
    std::int64_t PlayerRank() const { return PlayerRank_; }
    double PlayerScore() const { return PlayerScore_; }

private:
    bool IsValid_ = false;

public:
    bool Claimed = false;
    bool HasRewards = false;

private:
    std::int64_t PlayerRank_ = 0;
    double PlayerScore_ = 0;
};

} // namespace Tarsk::Code::Model
