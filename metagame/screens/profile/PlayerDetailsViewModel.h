#pragma once
// The profile's details panel: name field, level, experience text and bar, avatar picture, and the
// rename and random-name commands. The name may be typed in development builds only.
#include <memory>
#include <string>

#include "core/base/CommandLife.h"
#include "core/base/ICommand.h"
#include "engine/tasks/Task.h"
#include "game/audio/IAudioFacade.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IPlayerSystem.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::ViewModels {

// Held by a std::shared_ptr: a command's run holds it until the run ends.
class PlayerDetailsViewModel : public TarskViewModel, public std::enable_shared_from_this<PlayerDetailsViewModel> {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;

    // NullReferenceException without the player (or a player model) system or the audio facade.
    explicit PlayerDetailsViewModel(std::shared_ptr<IContext> context);

    const Observable<std::string>& Name() const { return name; }
    const Observable<std::string>& Level() const { return level; }
    const Observable<std::string>& XP() const { return xp; }
    const Observable<SpriteSource>& Avatar() const { return avatar; }
    const Observable<float>& LevelProgress() const { return levelProgress; }
    const Observable<bool>& CanEditName() const { return canEditName; }
    // Fired with the typed text.
    const std::shared_ptr<ZEV::Base::ICommand<>>& NameEndEditCommand() const { return nameEndEditCommand; }
    const std::shared_ptr<ZEV::Base::ICommand<>>& RandomizeNameCommand() const { return randomizeNameCommand; }

    // "{current} / {next}" of the player's level experience.
    std::string GetXp() const;
    // A name of only white space is not sent: the field shows the current name again.
    Engine::Task<> OnNameEndEdit(std::string value);
    Engine::Task<> OnRandomizeName(std::shared_ptr<const void> args);

private:
    std::shared_ptr<Systems::IPlayerSystem> playerSystem;
    std::shared_ptr<Model::IPlayerModel> playerModel;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>> inputName;
    std::shared_ptr<Systems::IAudioFacade> audioFacade;
    Observable<std::string> name;
    Observable<std::string> level;
    Observable<std::string> xp;
    Observable<SpriteSource> avatar;
    Observable<float> levelProgress;
    Observable<bool> canEditName;
    std::shared_ptr<ZEV::Base::ICommand<>> nameEndEditCommand;
    std::shared_ptr<ZEV::Base::ICommand<>> randomizeNameCommand;
    ZEV::Base::CommandLife commands;
};

} // namespace Tarsk::ViewModels
