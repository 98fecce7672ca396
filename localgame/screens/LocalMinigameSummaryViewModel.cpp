/*
 * Turns a finished hunt into summary lines and leads back to a new main screen. The constructor
 * takes the settings from the local context; entering runs the base step, orders the prey,
 * converts each one and then hands over the reward. Badges and ranks draw from one shared random
 * source, so the order of the prey and of the draws decides who gets what. The context is held
 * weakly and locked again at each use.
 */
#include "localgame/screens/LocalMinigameSummaryViewModel.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "game/ui/IWindowSystem.h"
#include "localgame/context/LocalGameContext.h"
#include "localgame/screens/LocalMainscreenView.h"
#include "localgame/screens/LocalMainscreenViewModel.h"
#include "minigame/flow/HuntRandom.h"
#include "minigame/flow/MinigameModel.h"

namespace Tarsk::ViewModels {

LocalMinigameSummaryViewModel::LocalMinigameSummaryViewModel(std::shared_ptr<IContext> context,
                                                             std::shared_ptr<Model::MinigameModel> minigame)
    : MinigameSummaryViewModel(context, std::move(minigame)), gameContext(context) {
    // Without a context the object is still built, but Convert and OnEnter throw later because the
    // settings stay empty.
    if (!context) return;
    auto local = std::dynamic_pointer_cast<LocalGameContext>(context);
    if (!local) throw Engine::InvalidCastException("Specified cast is not valid.");
    settings = local->LocalGameSettings();
}

Systems::HuntRandom& LocalMinigameSummaryViewModel::Random() const {
    auto context = gameContext.lock();
    auto random = context ? context->Get<Systems::HuntRandom>() : nullptr;
    if (!random) throw Engine::NullReferenceException("LocalMinigameSummaryViewModel: there is no hunt random source");
    return *random;
}

std::vector<::BadgeType> LocalMinigameSummaryViewModel::GetRandomBadges() {
    std::vector<::BadgeType> badges;
    Systems::HuntRandom& random = Random();
    // One number is drawn per badge type whether or not it is granted, so each call uses four
    // draws. The comparison is strict: exactly 0.5 grants nothing.
    for (::BadgeType badge : {::PLAYER_CROSS_PREY_RECORD, ::PLAYER_PREY_RECORD, ::PREY_RANK_UP, ::NEW_PREY})
        if (random.Value() > 0.5f) badges.push_back(badge);
    return badges;
}

std::shared_ptr<Model::PreyScoreModel> LocalMinigameSummaryViewModel::Convert(const Model::PreyModel& prey) {
    if (!settings) throw Engine::NullReferenceException("LocalMinigameSummaryViewModel.Convert: there are no local game settings");
    const std::string id = prey.Id().value_or(std::string());
    const PreyLevelSettings& level = settings->GetPreyLevel(id);
    const bool dead = prey.IsDead();
    const int score = dead ? prey.Score() : 0;
    const int stars = prey.Stars();
    // Badges come before the rank: a dead prey takes four badge draws and then its rank draw, a
    // living one only the four. Swapping the two would change the results for the same random
    // sequence.
    std::vector<::BadgeType> badges = GetRandomBadges();
    const int rank = dead ? Random().Range(1, 200) : 0;
    return std::make_shared<Model::PreyScoreModel>(id, score, stars, badges, rank, level.maxLevel, dead, prey.IsPrimary());
}

std::vector<std::shared_ptr<Model::PreyModel>>
LocalMinigameSummaryViewModel::Ordered(const std::vector<std::shared_ptr<Model::PreyModel>>& preys) {
    std::vector<std::shared_ptr<Model::PreyModel>> ordered = preys;
    // Sorts into the reverse of the wanted order, living prey first. With A dead at 50, B dead at
    // 50, C alive and D dead at 80 this gives C, A, B, D; the reversal makes it D, B, A, C. The
    // sort must be stable for the later of two equals to end up first.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        if (a->IsDead() != b->IsDead()) return !a->IsDead();
        return a->Score() < b->Score();
    });
    std::reverse(ordered.begin(), ordered.end());
    return ordered;
}

Engine::Task<> LocalMinigameSummaryViewModel::OnEnter(Engine::CancellationToken token) {
    // Keeps this object alive while the coroutine is suspended in the base step.
    auto self = shared_from_this();
    {
        Engine::Task<> entering = MinigameSummaryViewModel::OnEnter(std::move(token));
        co_await entering;
    }
    if (!Minigame()) throw Engine::NullReferenceException("LocalMinigameSummaryViewModel.OnEnter: there is no hunt");
    PreyModels lines;
    for (const auto& prey : Ordered(Minigame()->Preys())) lines.push_back(Convert(*prey));
    UpdatePreys(std::move(lines));
    // Still reached with empty settings when the hunt has no prey, since Convert and its own check
    // are then not called.
    if (!settings) throw Engine::NullReferenceException("LocalMinigameSummaryViewModel.OnEnter: there are no local game settings");
    UpdateReward(settings->minigameReward ? settings->minigameReward->Clone() : nullptr);
}

Engine::Task<> LocalMinigameSummaryViewModel::EndMinigame() {
    auto context = gameContext.lock();
    // With the context or the window system gone, the task ends quietly and no window is opened.
    if (!context) co_return;
    auto windows = context->Get<Systems::IWindowSystem>();
    if (!windows) co_return;
    auto mainscreen = std::make_shared<LocalMainscreenViewModel>(context);
    windows->ChangeWindow<Views::LocalMainscreenView>(std::move(mainscreen)).Forget();
}

} // namespace Tarsk::ViewModels
