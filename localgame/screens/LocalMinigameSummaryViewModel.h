#pragma once
// The local hunt summary: the hunt's prey scored locally (dead prey first, each group from the highest
// score down, the later of equal prey first), random badges and ranks from the hunt's random source,
// a fresh copy of the settings' reward; closing claims it through the base reward system and opens a
// new local main screen.
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "game/player/PreyScoreModel.h"
#include "localgame/context/LocalGameSettings.h"
#include "minigame/flow/HuntRandom.h"
#include "minigame/flow/MinigameSummaryViewModel.h"
#include "minigame/flow/PreyModel.h"

namespace Tarsk::ViewModels {

class LocalMinigameSummaryViewModel : public MinigameSummaryViewModel {
public:
    // InvalidCastException for a context that is not the local game's; no context leaves the settings
    // empty.
    LocalMinigameSummaryViewModel(std::shared_ptr<IContext> context, std::shared_ptr<Model::MinigameModel> minigame);

    // The base enter step, then the prey lines and the reward.
    Engine::Task<> OnEnter(Engine::CancellationToken token) override;

    // The score line of one prey: badges always drawn, then a rank for a dead prey.
    std::shared_ptr<Model::PreyScoreModel> Convert(const Model::PreyModel& prey);
    // Each badge type in declaration order with probability one half.
    std::vector<::BadgeType> GetRandomBadges();
    // The hunt's prey in the summary's order.
    static std::vector<std::shared_ptr<Model::PreyModel>> Ordered(const std::vector<std::shared_ptr<Model::PreyModel>>& preys);

    const Engine::Ref<LocalGameSettings>& Settings() const { return settings; }

protected:
    // Starts the change to a new local main screen; not awaited.
    Engine::Task<> EndMinigame() override;

private:
    Systems::HuntRandom& Random() const;

    std::weak_ptr<IContext> gameContext;
    Engine::Ref<LocalGameSettings> settings;
};

} // namespace Tarsk::ViewModels
