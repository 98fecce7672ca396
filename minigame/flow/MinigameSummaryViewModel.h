#pragma once
// The view model of the hunt summary window: the hunted prey as two rows, the selected prey's
// details, the kill progress, the score lines and the reward with its claim. The online and local
// games derive from it: they hand their prey records and reward to UpdatePreys and UpdateReward and
// decide what closing leads to (EndMinigame).
#include <memory>
#include <string>
#include <vector>

#include "core/base/CommandLife.h"
#include "core/base/ICommand.h"
#include "engine/tasks/Task.h"
#include "game/audio/IAudioFacade.h"
#include "game/audio/IAudioSystem.h"
#include "game/player/PreyScoreModel.h"
#include "game/rewards/IRewardModel.h"
#include "game/rewards/RewardItemViewModelGenerator.h"
#include "game/ui/PreyScoreViewModel.h"
#include "game/ui/ProgressViewModel.h"
#include "game/ui/TarskWindowViewModel.h"
#include "minigame/flow/MinigameSummaryScoreDetailsViewModel.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::Model {
class MinigameModel;
}

namespace Tarsk::ViewModels {

class MinigameSummaryViewModel : public TarskWindowViewModel<> {
public:
    template <class T>
    using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    template <class T>
    using Value = std::shared_ptr<ZEV::MVVM::ModifiableValue<T>>;
    using PreyModels = std::vector<std::shared_ptr<Model::PreyScoreModel>>;
    using PreyViewModels = std::vector<std::shared_ptr<PreyScoreViewModel>>;

    // Plays the reward screen's ambient track and builds the score lines from the context's scoring
    // system's model.
    MinigameSummaryViewModel(std::shared_ptr<IContext> context, std::shared_ptr<Model::MinigameModel> minigame);
    ~MinigameSummaryViewModel() override;

    Observable<std::shared_ptr<PreyScoreViewModel>> CurrentPrey() const { return currentPrey; }
    const Value<std::shared_ptr<Model::PreyScoreModel>>& SelectedPray() const { return selectedPray; }
    Observable<PreyViewModels> AllPreys() const { return allPreys; }
    Observable<PreyViewModels> PrimaryPreys() const { return primaryPreys; }
    Observable<PreyViewModels> SecondaryPreys() const { return secondaryPreys; }
    const Value<PreyModels>& Preys() const { return preys; }
    Observable<std::shared_ptr<MinigameSummaryScoreDetailsViewModel>> SummaryDetails() const {
        return summaryDetails;
    }
    Observable<std::shared_ptr<RewardViewModel>> Reward() const { return rewardViewModel; }
    Observable<std::string> RewardsVisibleState() const { return rewardsVisibleState; }
    Observable<std::shared_ptr<ZEV::MVVM::ProgressViewModel>> StageClearance() const { return stageClearance; }
    Observable<std::string> KilledZombieCountText() const { return killedZombieCountText; }
    Observable<std::string> PrimaryKillProgressText() const { return primaryKillProgressText; }
    Observable<std::string> SecondaryKillProgressText() const { return secondaryKillProgressText; }
    const std::shared_ptr<ZEV::Base::ICommand<>>& CloseClicked() const { return closeClicked; }
    const std::shared_ptr<Model::MinigameModel>& Minigame() const { return minigame; }

    // Selects the first prey in selection order, then gives every record to the player system.
    void UpdatePreys(PreyModels preys);
    // Registers a reward with the reward system, then shows it (none: nothing shown).
    void UpdateReward(std::shared_ptr<IRewardModel> reward);
    Engine::Task<> OnCloseClicked();

    // Selection order: dead first, then primary first, then higher score first; equal keys keep
    // list order.
    static PreyModels SelectionOrder(const PreyModels& preys);
    // Only primary (or only secondary) prey: dead first, then higher score first.
    static PreyModels RowOrder(const PreyModels& preys, bool primary);

protected:
    virtual Engine::Task<> EndMinigame() = 0;

private:
    void OnPreysChanged();
    void OnRewardChanged();
    void OnSelectionChanged();

    Value<std::shared_ptr<PreyScoreViewModel>> currentPrey;
    Value<std::shared_ptr<Model::PreyScoreModel>> selectedPray;
    Value<PreyViewModels> allPreys;
    Value<PreyViewModels> primaryPreys;
    Value<PreyViewModels> secondaryPreys;
    Value<PreyModels> preys;
    Value<std::shared_ptr<MinigameSummaryScoreDetailsViewModel>> summaryDetails;
    Value<std::shared_ptr<RewardViewModel>> rewardViewModel;
    Value<std::shared_ptr<IRewardModel>> reward;
    Value<std::string> rewardsVisibleState;
    Value<std::shared_ptr<ZEV::MVVM::ProgressViewModel>> stageClearance;
    Value<std::string> killedZombieCountText;
    Value<std::string> primaryKillProgressText;
    Value<std::string> secondaryKillProgressText;
    std::shared_ptr<ZEV::Base::ICommand<>> closeClicked;
    ZEV::Base::CommandLife commands;
    std::shared_ptr<Model::MinigameModel> minigame;
    std::shared_ptr<Systems::IAudioSystem> audioSystem;
    std::shared_ptr<Systems::IAudioFacade> audioFacade;
    Engine::EventHandle preysHandle = 0;
    Engine::EventHandle rewardHandle = 0;
    Engine::EventHandle selectionHandle = 0;
};

} // namespace Tarsk::ViewModels
