/*
 * Keeps the panel's state in two kinds of members: observables that follow the lure, and values
 * settled in the constructor, such as the best score and the nested view models. The accessors
 * return references to these members, so a caller that outlives the view model must take a copy.
 * The ranking command is reachable both from here and through the best-kill view model.
 */
#pragma once
// The details panel of a lure: name, description, amount, level, the best score of its prey, the
// three stats with their next-level values, and the best-kill button, which opens the prey's ranking.
#include <memory>
#include <string>

#include "core/base/CommandLife.h"
#include "core/base/ICommand.h"
#include "engine/tasks/Task.h"
#include "game/player/ILureModel.h"
#include "game/player/IPlayerModel.h"
#include "game/ui/TarskViewModel.h"
#include "metagame/screens/lures/LureDetailsSingleStatViewModel.h"
#include "metagame/screens/profile/BestKillViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::ViewModels {

// Must be owned by a shared_ptr for shared_from_this to work, and it cannot be called in the
// constructor, where no owner exists yet.
class LureDetailsViewModel : public TarskViewModel, public std::enable_shared_from_this<LureDetailsViewModel> {
public:
    // Passed unchanged to the tooltip system as the lookup id.
    static constexpr const char* InfoPanelTooltipId = "zomibe_info_panel_tooltip";
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using Command = std::shared_ptr<ZEV::Base::ICommand<>>;
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;
    using Stat = std::shared_ptr<LureDetailsSingleStatViewModel>;

    // NullReferenceException without a lure, a player, or the content or lockit system.
    LureDetailsViewModel(std::shared_ptr<IContext> context, std::shared_ptr<Systems::ILureModel> item,
                         std::shared_ptr<Model::IPlayerModel> player);

    // An override affects outside callers only: the constructor and OnOpenRanksWindow read the
    // item field directly.
    virtual const std::shared_ptr<Systems::ILureModel>& Item() const { return item; }
    const std::shared_ptr<Model::IPlayerModel>& Player() const { return player; }
    const Observable<std::string>& Name() const { return name; }
    const Observable<std::string>& Description() const { return description; }
    const Observable<std::string>& Amount() const { return amount; }
    const Observable<std::string>& Level() const { return level; }
    const std::string& BestScore() const { return bestScore; }
    // True while the lure can be upgraded; it comes from the same kind of watcher as the stats'
    // upgrade state.
    const Observable<bool>& Active() const { return active; }
    const Observable<SpriteSource>& TypeIcon() const { return typeIcon; }
    const Stat& Threat() const { return threat; }
    const Stat& Spawn() const { return spawn; }
    const Stat& Hp() const { return hp; }
    const std::shared_ptr<Views::BestKillViewModel>& BestKillViewModel() const { return bestKillViewModel; }
    const Command& OpenRanksWindowCommand() const { return openRanksWindowCommand; }
    const Command& ShowTooltipCommand() const { return showTooltipCommand; }

    // Opens the prey's ranking screen (no location) above the current window.
    Engine::Task<> OnOpenRanksWindow(std::shared_ptr<const void> argument);

private:
    std::shared_ptr<Systems::ILureModel> item;
    std::shared_ptr<Model::IPlayerModel> player;
    Observable<std::string> name;
    Observable<std::string> description;
    Observable<std::string> amount;
    Observable<std::string> level;
    // Not observable, so a hunt recorded later does not change it; empty without a record.
    std::string bestScore;
    Observable<bool> active;
    Observable<SpriteSource> typeIcon;
    Stat threat;
    Stat spawn;
    Stat hp;
    std::shared_ptr<Views::BestKillViewModel> bestKillViewModel;
    Command openRanksWindowCommand;
    Command showTooltipCommand;
    // Declared last and so destroyed first, while item, which the ranking handler reads, still
    // exists.
    ZEV::Base::CommandLife commands;
};

} // namespace Tarsk::ViewModels
