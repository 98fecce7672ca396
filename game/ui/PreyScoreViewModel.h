/*
 * Offers the values of one summary line as observables that the constructor fills and the getters
 * hand out by reference. Lines are linked only through the shared selection: firing Clicked puts
 * this line's model there, and the SelectedStateSwitch of each line built on that selection then
 * gives "on" or "off". The badges come in two layers, a visibility state and a separate value
 * state, and only the value states have setters.
 */
#pragma once
// One line of the hunt summary. Every string observable is a state name of the authored line (the
// spelling "Bagde" included). Everything but SelectedStateSwitch is fixed at creation; the screen may
// replace the four badge-value observables.
#include <memory>
#include <string>

#include "core/base/ICommand.h"
#include "game/audio/IAudioFacade.h"
#include "game/player/PreyScoreModel.h"
#include "game/ui/StarsViewModel.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::ViewModels {

class PreyScoreViewModel : public TarskViewModel {
public:
    template <class T>
    using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using SelectedModel = ZEV::MVVM::ModifiableValue<std::shared_ptr<Model::PreyScoreModel>>;

    // Takes the content system, the lockit system and the audio facade from the context (without the
    // first two NullReferenceException; a prey the content does not know is KeyNotFoundException). The
    // lines of one screen share `selectedModel`; a line is selected while it holds this line's model
    // (by identity).
    PreyScoreViewModel(std::shared_ptr<IContext> context, std::shared_ptr<Model::PreyScoreModel> model,
                       std::shared_ptr<SelectedModel> selectedModel);

    // The score already formatted as text, whereas PreyStars gives a bare number.
    const Observable<std::string>& PreyScore() const { return preyScore; }
    const Observable<int>& PreyStars() const { return preyStars; }
    const Observable<std::string>& PreyName() const { return preyName; }
    const Observable<std::string>& RarityStateSwitch() const { return rarityStateSwitch; }
    const Observable<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>>& SmallIcon() const { return smallIcon; }
    const Observable<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>>& BigIcon() const { return bigIcon; }
    // "visible" for a dead prey, "hidden" for one that got away.
    const Observable<std::string>& TooltipVisible() const { return tooltipVisible; }
    const Observable<std::shared_ptr<Systems::StarsViewModel>>& Stars() const { return stars; }
    // "default" for a dead prey, "escaped" otherwise.
    const Observable<std::string>& EscapeStateSwitch() const { return escapeStateSwitch; }
    // "on" while the shared selection holds this line's model, otherwise "off", also when the
    // selection is empty.
    const Observable<std::string>& SelectedStateSwitch() const { return selectedStateSwitch; }
    // The four badge states are "visible" or "hidden", each taken from its own flag of the model,
    // so several badges can show at once.
    const Observable<std::string>& NewBagdeSwitchState() const { return newBagdeSwitchState; }
    const Observable<std::string>& ScoreBagdeSwitchState() const { return scoreBagdeSwitchState; }
    const Observable<std::string>& RankingBagdeSwitchState() const { return rankingBagdeSwitchState; }
    const Observable<std::string>& CrossBagdeSwitchState() const { return crossBagdeSwitchState; }
    // The rank as text, also when it is 0; RankingBagdeValueSwitchState tells whether there is a
    // rank above 0.
    const Observable<std::string>& Rank() const { return rank; }
    const Observable<std::string>& NewBagdeValueSwitchState() const { return newBagdeValueSwitchState; }
    // Replaces the observable itself, not the value inside it. Whoever copied the earlier pointer
    // keeps following the old observable, so a replacement has to be made before the line is
    // bound. The same holds for the other three setters.
    void SetNewBagdeValueSwitchState(Observable<std::string> value) { newBagdeValueSwitchState = std::move(value); }
    const Observable<std::string>& ScoreBagdeValueSwitchState() const { return scoreBagdeValueSwitchState; }
    void SetScoreBagdeValueSwitchState(Observable<std::string> value) { scoreBagdeValueSwitchState = std::move(value); }
    const Observable<std::string>& RankingBagdeValueSwitchState() const { return rankingBagdeValueSwitchState; }
    void SetRankingBagdeValueSwitchState(Observable<std::string> value) {
        rankingBagdeValueSwitchState = std::move(value);
    }
    const Observable<std::string>& CrossBagdeValueSwitchState() const { return crossBagdeValueSwitchState; }
    void SetCrossBagdeValueSwitchState(Observable<std::string> value) { crossBagdeValueSwitchState = std::move(value); }
    // Selects this line.
    const std::shared_ptr<ZEV::Base::ICommand<>>& Clicked() const { return clicked; }
    const std::string& PreyId() const { return preyId; }

    // Needs the audio facade and throws NullReferenceException without it.
    void PlayBadgeSound();

private:
    Observable<std::string> preyScore;
    Observable<int> preyStars;
    Observable<std::string> preyName;
    Observable<std::string> rarityStateSwitch;
    Observable<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>> smallIcon;
    Observable<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>> bigIcon;
    Observable<std::string> tooltipVisible;
    Observable<std::shared_ptr<Systems::StarsViewModel>> stars;
    Observable<std::string> escapeStateSwitch;
    // The only observable here made by Watch; the others are created with a fixed value.
    Observable<std::string> selectedStateSwitch;
    Observable<std::string> newBagdeSwitchState;
    Observable<std::string> scoreBagdeSwitchState;
    Observable<std::string> rankingBagdeSwitchState;
    Observable<std::string> crossBagdeSwitchState;
    Observable<std::string> rank;
    // Starts as "off", as do the score and cross values; the ranking value starts as "on" when the
    // rank is above 0.
    Observable<std::string> newBagdeValueSwitchState;
    Observable<std::string> scoreBagdeValueSwitchState;
    Observable<std::string> rankingBagdeValueSwitchState;
    Observable<std::string> crossBagdeValueSwitchState;
    std::shared_ptr<ZEV::Base::ICommand<>> clicked;
    // Read from the model at creation and kept here, so PreyId can return a reference to it.
    std::string preyId;

    // Keeps the model alive as long as the line. Selection compares addresses, and the address of
    // a freed model could be taken by another one, which would then look selected.
    std::shared_ptr<Model::PreyScoreModel> model;
    // May be null, because the constructor does not insist on it.
    std::shared_ptr<Systems::IAudioFacade> audioFacade;
};

} // namespace Tarsk::ViewModels
