/*
 * Builds one avatar's icon and handles a tap on it. All icons of a list share one selection value,
 * and each derives its own switch state by comparing that value with its id. A tap writes the id
 * into the shared value and then awaits the player system's change, so the switch states follow
 * the tap and not the answer.
 */
#include "metagame/screens/profile/AvatarIconViewModel.h"

#include <utility>

#include "core/base/AsyncDelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "game/content/IContentSystem.h"
#include "game/content/VanityItemContentModel.h"
#include "game/player/IPlayerSystem.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::ViewModels {

// A missing audio facade is accepted here and only reported on a tap, so the icon can still be
// shown without one. The avatarId argument is moved from; the body has to use model instead.
AvatarIconViewModel::AvatarIconViewModel(std::shared_ptr<IContext> context, std::string avatarId,
                                         Selection selected)
    : TarskViewModel(context), model(std::move(avatarId)), selectedAvatarId(std::move(selected)),
      audioFacade(context ? context->Get<Systems::IAudioFacade>() : nullptr) {
    if (!selectedAvatarId) throw Engine::NullReferenceException("AvatarIconViewModel: no selection");
    auto content = context ? context->Get<Systems::IContentSystem>() : nullptr;
    if (!content) throw Engine::NullReferenceException("AvatarIconViewModel: there is no IContentSystem");

    auto record = content->GetVanityItemContentModel<Content::Model::Vanity::AvatarVanityItemContentModel>(model);
    std::string iconName = record && record->icon ? record->icon->assetName : std::string();
    icon = std::make_shared<ZEV::MVVM::ModifiableValue<SpriteSource>>(
        std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(std::move(iconName)));

    auto gate = Parts::Gate(Context());
    clickedCommand = commands.Make<std::string>(gate, this, &AvatarIconViewModel::OnChangeAvatar, true);
    // The lambda holds its own copy of the id and does not reach into this object. With the id a1,
    // a selection of a1 gives Selected and a2 gives Available.
    selectedSwitchState = Watch(
        [id = model](const std::string& selectedId) { return std::string(selectedId == id ? "Selected" : "Available"); },
        selectedAvatarId);
}

Engine::Task<> AvatarIconViewModel::OnChangeAvatar(std::string) {
    if (!audioFacade) throw Engine::NullReferenceException("AvatarIconViewModel: there is no IAudioFacade");
    // Both systems are checked before the cue and the selection, so a missing one fails the task
    // with nothing changed.
    auto players = Context() ? Context()->Get<Systems::IPlayerSystem>() : nullptr;
    if (!players) throw Engine::NullReferenceException("AvatarIconViewModel: there is no IPlayerSystem");
    audioFacade->UiElementSelected();
    // The copy lives in the coroutine's frame until the awaited change has ended.
    const std::string identifier = model;
    selectedAvatarId->Setup(identifier);
    Engine::Task<> changing = players->ChangeAvatar(identifier);
    co_await changing;
}

} // namespace Tarsk::ViewModels
