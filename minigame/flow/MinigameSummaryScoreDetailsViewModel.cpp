/*
 * Turns the scoring model's summary into display values for the score panel: one view model per
 * line, each with its title, points, colour and buff icons, plus the total. All values are worked
 * out in the constructors and published as observables that the views bind to. The scoring model
 * is used only during construction and is not kept.
 */
#include "minigame/flow/MinigameSummaryScoreDetailsViewModel.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/context/ILockitSystem.h"
#include "game/player/IPlayerSystem.h"
#include "minigame/flow/ScoringModel.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::ViewModels {

namespace {
// The modifiable value is returned through its read-only interface, and no view model here keeps a
// way to change it, so the text stays as first computed.
template <class T>
std::shared_ptr<ZEV::MVVM::IObservableValue<T>> Fixed(T value) {
    return std::make_shared<ZEV::MVVM::ModifiableValue<T>>(std::move(value));
}
} // namespace

SmallBuffIconViewModel::SmallBuffIconViewModel(std::shared_ptr<IContext> context, const std::string& iconAsset)
    : TarskViewModel(std::move(context)) {
    // The type is spelled out because deduction would yield an observable of NameSpriteSource
    // pointers, which does not convert to the member's type.
    icon = Fixed<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>>(
        std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(iconAsset));
}

MinigameSummaryScoreDetailViewModel::MinigameSummaryScoreDetailViewModel(std::shared_ptr<IContext> context,
                                                                         const std::string& titleKey, int points,
                                                                         const std::vector<::Buff>& buffs)
    : TarskViewModel(context) {
    if (points < 0) throw Engine::ArgumentException(Engine::Format("Negative points: {0}", points));
    auto lockit = context->Get<Systems::ILockitSystem>();
    // Without a lockit system the key itself becomes the title.
    title = Fixed(lockit ? lockit->GetLockit(titleKey) : titleKey);
    // 250 points give "+250" followed by the white " PTS"; zero is allowed and gives "+0".
    pointsText = Fixed(Engine::Format(MinigameSummaryScoreDetailsViewModel::PointsFormat, points));
    // Negative points have already thrown, so non-zero means positive here.
    colorStateSwitch = Fixed(std::string(points != 0 ? "green" : "red"));
    BuffList icons;
    auto players = context->Get<Systems::IPlayerSystem>();
    // With no player system or no player, the line simply has no buff icons.
    if (auto player = players ? players->Player() : nullptr) {
        const auto& held = player->Buffs()->Value();
        // Walking the requested buffs rather than the held ones fixes the icon order. If LUCK and
        // PRECISION are requested but only LUCK is equipped, one icon results.
        for (::Buff buff : buffs) {
            auto found = held.find(buff);
            if (found == held.end() || !found->second) continue;
            if (!found->second->Equipped()->Value()) continue;
            const auto& asset = found->second->Icon();
            icons.push_back(std::make_shared<SmallBuffIconViewModel>(context, asset ? asset->assetName : std::string()));
        }
    }
    buffList = Fixed(std::move(icons));
}

MinigameSummaryScoreDetailsViewModel::MinigameSummaryScoreDetailsViewModel(std::shared_ptr<IContext> context,
                                                                           Model::ScoringModel& scoringModel)
    : TarskViewModel(context) {
    const Model::ScoringSummary summary = scoringModel.GetSummary();
    DetailList lines;
    // The order of these calls is the order of the lines in the list.
    lines.push_back(std::make_shared<MinigameSummaryScoreDetailViewModel>(
        context, "PRIMARY TARGETS", summary.primaryKillScore,
        std::vector<::Buff>{::THREAT, ::CLONE, ::LUCK, ::PRECISION, ::RADAR}));
    lines.push_back(std::make_shared<MinigameSummaryScoreDetailViewModel>(context, "SECONDARY TARGETS",
                                                                          summary.secondaryKillScore,
                                                                          std::vector<::Buff>{::LUCK}));
    lines.push_back(std::make_shared<MinigameSummaryScoreDetailViewModel>(context, "BARRIER HEALTH",
                                                                          summary.barrierBonus, std::vector<::Buff>{}));
    lines.push_back(std::make_shared<MinigameSummaryScoreDetailViewModel>(
        context, "SKILL SHOTS", summary.skillsAndPowerUpsScore, std::vector<::Buff>{::PRECISION}));
    details = Fixed(std::move(lines));
    // The total is the model's own totalScore, not a sum of the four lines, so the scoring model
    // alone decides what counts towards it.
    sumPoints = Fixed(Engine::Format("{0}", scoringModel.GetSummary().totalScore));
}

} // namespace Tarsk::ViewModels
