#pragma once
// The player profile window: the player's details, the best-score panel (made anew for every new best
// record), the owned avatars with the worn one selected, and the menu to the settings. Entering asks
// the backend for the player's stats, whose best record the panel then shows.
#include <memory>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/player/IPlayerModel.h"
#include "game/ui/TarskWindowViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"

// The window's parts are declared only: the systems that open the profile and the test kits include
// this header.
namespace Tarsk::ViewModels {

class AvatarsViewModel;
class BestScoreViewModel;
class PlayerDetailsViewModel;
class PlayerProfileMenuViewModel;

class PlayerProfileViewModel : public TarskWindowViewModel<> {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using BestScorePtr = std::shared_ptr<ViewModels::BestScoreViewModel>;
    using DetailsPtr = std::shared_ptr<ViewModels::PlayerDetailsViewModel>;
    using AvatarsPtr = std::shared_ptr<ViewModels::AvatarsViewModel>;
    using MenuPtr = std::shared_ptr<ViewModels::PlayerProfileMenuViewModel>;

    // `isFromMainScreen`: opened from the main screen, which plays the window cue. NullReferenceException
    // without the player (or a player model) or the audio facade.
    PlayerProfileViewModel(std::shared_ptr<IContext> context, bool isFromMainScreen);

    bool IsFromMainScreen() const { return isFromMainScreen; }
    // None while the player has no best record, or one whose prey the content lacks.
    const Observable<BestScorePtr>& BestScoreViewModel() const { return bestScore; }
    const Observable<DetailsPtr>& PlayerDetailsViewModel() const { return details; }
    const Observable<AvatarsPtr>& AvatarsViewModel() const { return avatars; }
    const Observable<MenuPtr>& MenuViewModel() const { return menu; }

    // The base's enter step, then the stats request; its failure ends the step.
    Engine::Task<> OnEnter(Engine::CancellationToken cancellationToken) override;

private:
    bool isFromMainScreen;
    std::shared_ptr<Model::IPlayerModel> player;
    Observable<BestScorePtr> bestScore;
    Observable<DetailsPtr> details;
    Observable<AvatarsPtr> avatars;
    Observable<MenuPtr> menu;
};

} // namespace Tarsk::ViewModels
