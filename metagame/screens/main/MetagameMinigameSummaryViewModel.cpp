/*
 * Turns a finished hunt and the backend's reply into summary lines and a reward, then leads back
 * to the main screen. The constructor passes each prey through Create, which joins the local hunt
 * result with the reply's entry for it, and gives the lines and the reward to the base class. The
 * context is kept weakly, so both Create and EndMinigame must lock it before use; Create gets by
 * without it, EndMinigame throws.
 */
#include "metagame/screens/main/MetagameMinigameSummaryViewModel.h"

#include <utility>
#include <vector>

#include "game/content/IContentSystem.h"
#include "game/player/EventCount.h"
#include "game/rewards/RewardModel.h"
#include "game/ui/IWindowSystem.h"
#include "metagame/screens/main/MainscreenView.h"
#include "metagame/screens/main/MainscreenViewModel.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/PreyModel.h"

namespace Tarsk::ViewModels {

MetagameMinigameSummaryViewModel::MetagameMinigameSummaryViewModel(std::shared_ptr<IContext> context,
                                                                   std::shared_ptr<Model::MinigameModel> minigame,
                                                                   const ::MinigameResultSubmitReply& reply)
    : MinigameSummaryViewModel(context, minigame), gameContext(context) {
    PreyModels lines;
    if (minigame)
        for (const auto& prey : minigame->Preys())
            if (prey) lines.push_back(Create(*prey, reply.prey_details()));
    UpdatePreys(std::move(lines));
    // An absent reward is passed as null, because protobuf's accessor would return a default
    // message that looks like a granted but empty reward.
    UpdateReward(RewardModel::FromGranted(reply.has_reward() ? &reply.reward() : nullptr));
}

std::shared_ptr<Model::PreyScoreModel> MetagameMinigameSummaryViewModel::Create(const Model::PreyModel& preyModel,
                                                                                const PreyDetails& details) const {
    // Points into details, so it is valid only while the caller's reply lives; what is needed from
    // it is copied out below.
    const ::MinigameResultSubmitReply::PreyDetails* match = nullptr;
    for (const auto& entry : details)
        if (entry.prey_id_number() == preyModel.IdNumber()) {
            match = &entry;
            // Later entries with the same id number are ignored.
            break;
        }
    std::vector<::BadgeType> badges;
    std::int32_t newRank = 0;
    if (match) {
        // Protobuf stores a repeated enum field as plain ints, hence the cast for each badge.
        for (int badge : match->badges()) badges.push_back(static_cast<::BadgeType>(badge));
        newRank = Systems::EventCount::Narrow(match->new_rank());
    }
    // Stays 0 when the context, the content system, the content or its settings are missing; the
    // line is still made.
    int maxStars = 0;
    auto context = gameContext.lock();
    auto contentSystem = context ? context->Get<Systems::IContentSystem>() : nullptr;
    auto content = contentSystem ? contentSystem->Content() : nullptr;
    if (content && content->settings) maxStars = content->settings->preysMaxStars;
    const bool dead = preyModel.IsDead();
    // A prey that is still alive is given 0 for score and stars whatever its model holds: a score
    // of 300 becomes 0. Badges and rank are not tied to its death and come from the reply alone.
    return std::make_shared<Model::PreyScoreModel>(preyModel.Id().value_or(std::string()), dead ? preyModel.Score() : 0,
                                                   dead ? preyModel.Stars() : 0, badges, newRank, maxStars, dead,
                                                   preyModel.IsPrimary());
}

// Not a coroutine: the exceptions leave the call itself, not the returned task. That task is
// already complete on return, so its end does not mean that the main screen is showing.
Engine::Task<> MetagameMinigameSummaryViewModel::EndMinigame() {
    auto context = gameContext.lock();
    if (!context) throw Engine::NullReferenceException("MetagameMinigameSummaryViewModel.EndMinigame: the game context is gone");
    auto windows = context->Get<Systems::IWindowSystem>();
    if (!windows) throw Engine::NullReferenceException("MetagameMinigameSummaryViewModel.EndMinigame: there is no window system");
    auto mainscreen = std::make_shared<MainscreenViewModel>(context);
    windows->ChangeWindow<Views::MainscreenView>(std::move(mainscreen)).Forget();
    return Engine::Task<>::CompletedTask();
}

} // namespace Tarsk::ViewModels
