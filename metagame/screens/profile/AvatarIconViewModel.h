#pragma once
// One avatar of the profile's avatar list: its picture and whether it is the worn one. A tap wears
// it: the shared selection changes at once, before the backend answers.
#include <memory>
#include <string>

#include "core/base/CommandLife.h"
#include "core/base/ICommand.h"
#include "engine/tasks/Task.h"
#include "game/audio/IAudioFacade.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::ViewModels {

class AvatarIconViewModel : public TarskViewModel, public std::enable_shared_from_this<AvatarIconViewModel> {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;
    using Selection = std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>>;

    // NullReferenceException without a selection or a content system.
    AvatarIconViewModel(std::shared_ptr<IContext> context, std::string avatarId, Selection selectedAvatarId);

    const std::string& Model() const { return model; }
    // An empty name when the avatar's record or its icon is missing.
    const std::shared_ptr<ZEV::MVVM::ModifiableValue<SpriteSource>>& Icon() const { return icon; }
    // Fired with the avatar id (not read).
    const std::shared_ptr<ZEV::Base::ICommand<>>& Clicked() const { return clickedCommand; }
    const Observable<std::string>& SelectedSwitchState() const { return selectedSwitchState; }

    // The selection cue, the shared selection, then the player system's change (which fails the task
    // when the backend refuses; the selection stays).
    Engine::Task<> OnChangeAvatar(std::string argument);

private:
    std::string model;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<SpriteSource>> icon;
    std::shared_ptr<ZEV::Base::ICommand<>> clickedCommand;
    Observable<std::string> selectedSwitchState;
    Selection selectedAvatarId;
    std::shared_ptr<Systems::IAudioFacade> audioFacade;
    ZEV::Base::CommandLife commands;
};

} // namespace Tarsk::ViewModels
