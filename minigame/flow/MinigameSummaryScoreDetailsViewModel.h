#pragma once
// The score lines of the hunt summary: four lines of the scoring model's buckets, each with the
// buffs that fed it, and the total.
#include <memory>
#include <string>
#include <vector>

#include "game/ui/TarskViewModel.h"
#include "messages/messages.pb.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::Model {
class ScoringModel;
}

namespace Tarsk::ViewModels {

class SmallBuffIconViewModel : public TarskViewModel {
public:
    // `iconAsset` names the buff's icon asset.
    SmallBuffIconViewModel(std::shared_ptr<IContext> context, const std::string& iconAsset);
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>>>& Icon() const {
        return icon;
    }

private:
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>>> icon;
};

class MinigameSummaryScoreDetailViewModel : public TarskViewModel {
public:
    using BuffList = std::vector<std::shared_ptr<SmallBuffIconViewModel>>;
    // ArgumentException "Negative points: {0}" below 0. The title is the lockit text of the key; the
    // buffs listed are those the player holds and has equipped, in the order given.
    MinigameSummaryScoreDetailViewModel(std::shared_ptr<IContext> context, const std::string& titleKey, int points,
                                        const std::vector<::Buff>& buffs);

    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& Title() const { return title; }
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& Points() const { return pointsText; }
    // "green" for points, "red" for none.
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& ColorStateSwitch() const { return colorStateSwitch; }
    const std::shared_ptr<ZEV::MVVM::IObservableValue<BuffList>>& Buffs() const { return buffList; }

private:
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> title;
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> pointsText;
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> colorStateSwitch;
    std::shared_ptr<ZEV::MVVM::IObservableValue<BuffList>> buffList;
};

class MinigameSummaryScoreDetailsViewModel : public TarskViewModel {
public:
    using DetailList = std::vector<std::shared_ptr<MinigameSummaryScoreDetailViewModel>>;
    // The rich-text format of a line's points (its inner quotes included).
    static constexpr const char* PointsFormat = "+{0}<color=\"white\"> PTS</color>";

    // Asks the scoring model for its summary twice, as the lines and the total are read separately
    // (each raises its total-changed event).
    MinigameSummaryScoreDetailsViewModel(std::shared_ptr<IContext> context, Model::ScoringModel& scoringModel);

    const std::shared_ptr<ZEV::MVVM::IObservableValue<DetailList>>& Details() const { return details; }
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& SumPoints() const { return sumPoints; }

private:
    std::shared_ptr<ZEV::MVVM::IObservableValue<DetailList>> details;
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> sumPoints;
};

} // namespace Tarsk::ViewModels
