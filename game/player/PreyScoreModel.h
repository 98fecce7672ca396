#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/base/BaseObservable.h"
#include "messages/MessagesFwd.h"

namespace Tarsk::Model {

// One line of a hunt's summary: a prey with its score, stars, new ranking position and badges.
class PreyScoreModel : public ZEV::Base::BaseObservable {
public:
    // MaxScore starts at 10. An escaped prey (isDead false) earns no badge, whatever badges holds.
    PreyScoreModel(std::string preyId, int score, int stars, const std::vector<::BadgeType>& badges,
                   int newRank, int maxStars, bool isDead, bool isPrimary);

    const std::string& PreyId() const { return preyId; }
    void SetPreyId(std::string value) { preyId = std::move(value); }
    int Score() const { return score; }
    void SetScore(int value) { score = value; }
    int MaxScore() const { return maxScore; }
    void SetMaxScore(int value) { maxScore = value; }
    int Stars() const { return stars; }
    void SetStars(int value) { stars = value; }
    int MaxStars() const { return maxStars; }
    void SetMaxStars(int value) { maxStars = value; }
    // The new ranking position reached with this prey; 0 when none.
    int Rank() const { return rank; }
    void SetRank(int value) { rank = value; }
    bool IsNew() const { return isNew; }
    bool IsRanking() const { return isRanking; }
    bool IsHighscore() const { return isHighscore; }
    bool IsCross() const { return isCross; }
    bool IsDead() const { return isDead; }
    bool IsPrimary() const { return isPrimary; }
    bool IsSecondary() const { return !isPrimary; }

private:
    std::string preyId;
    int score = 0;
    int maxScore = 0;
    int stars = 0;
    int maxStars = 0;
    int rank = 0;
    bool isNew = false;
    bool isRanking = false;
    bool isHighscore = false;
    bool isCross = false;
    bool isDead = false;
    bool isPrimary = false;
};

} // namespace Tarsk::Model
