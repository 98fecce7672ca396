/*
 * Exposes the player's name, level, experience and avatar as observables and handles the two
 * rename commands. The name field has its own value, inputName, which the handlers update, while
 * level, experience and avatar follow the player model. Typed names go out through ChangeName;
 * random ones come back from RandomizeName and are then put in the field.
 */
#include "metagame/screens/profile/PlayerDetailsViewModel.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "game/player/PlayerModelExtensions.h"
#include "metagame/screens/lures/ViewModelParts.h"

namespace Tarsk::ViewModels {

namespace {

template <class T> std::shared_ptr<T> Require(const std::shared_ptr<IContext>& context, const char* name) {
    return Parts::Require<T>(context, "PlayerDetailsViewModel", name);
}

} // namespace

// playerModel is initialised from playerSystem, so playerSystem must stay declared before it in
// the class.
PlayerDetailsViewModel::PlayerDetailsViewModel(std::shared_ptr<IContext> context)
    : TarskViewModel(context), playerSystem(Require<Systems::IPlayerSystem>(context, "IPlayerSystem")),
      playerModel(playerSystem->Player()), audioFacade(Require<Systems::IAudioFacade>(context, "IAudioFacade")) {
    using Extensions = Model::PlayerModelExtensions;
    if (!playerModel) throw Engine::NullReferenceException("PlayerDetailsViewModel: there is no player");
    // Copies the name held at construction, or an empty string for none; later changes in the
    // model do not reach this value by themselves.
    inputName = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(playerModel->Name()->Value().value_or(""));
    canEditName = Parts::Fixed(Engine::Application::isDevelopmentBuild());

    auto gate = Parts::Gate(Context());
    nameEndEditCommand = commands.Make<std::string>(gate, this, &PlayerDetailsViewModel::OnNameEndEdit, true);
    randomizeNameCommand =
        commands.Make<std::shared_ptr<const void>>(gate, this, &PlayerDetailsViewModel::OnRandomizeName, true);

    name = inputName;
    avatar = Watch([](const Extensions::SpriteSource& source) -> SpriteSource { return source; },
                   Register(Extensions::AvatarWatcher(playerModel, Context())));
    level = WatchStr(playerModel->PlayerLevel());
    // The progress value only triggers the update; the text is read afresh from the two experience
    // counters, giving for instance "120 / 300".
    xp = Watch([this](const float&) { return GetXp(); }, Register(Extensions::LevelProgressWatcher(playerModel, Context())));
    levelProgress = Register(Extensions::LevelProgressWatcher(playerModel, Context()));
}

std::string PlayerDetailsViewModel::GetXp() const {
    return Engine::Format("{0} / {1}", playerModel->CurrentLevelXp()->Value(), playerModel->NextLevelXp()->Value());
}

Engine::Task<> PlayerDetailsViewModel::OnNameEndEdit(std::string value) {
    audioFacade->UiElementSelected();
    // Storing the typed text first makes the reset below a real change: with "Ann" shown and
    // blanks typed, inputName goes from "Ann" to the blanks and back to "Ann".
    inputName->Setup(value);
    if (Engine::Text::Trim(value).empty()) {
        inputName->Setup(playerModel->Name()->Value().value_or(""));
        co_return;
    }
    // Sent as typed; the player system keeps the model's name and tells the backend.
    auto changing = playerSystem->ChangeName(std::move(value));
    co_await changing;
}

Engine::Task<> PlayerDetailsViewModel::OnRandomizeName(std::shared_ptr<const void>) {
    audioFacade->UiElementSelected();
    auto asking = playerSystem->RandomizeName();
    // The field keeps the old name until the reply arrives, and also when the request ends in an
    // exception.
    const std::string newName = co_await asking;
    inputName->Setup(newName);
}

} // namespace Tarsk::ViewModels
