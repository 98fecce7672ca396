/*
 * Connects the details panel's widgets to the view model: level, experience, avatar and bar follow
 * its observables, the name field shows the name and reports the end of an edit, and CanEditName
 * decides which name controls can be used.
 */
#include "metagame/screens/profile/PlayerDetailsView.h"

namespace Tarsk::Views {

void PlayerDetailsView::CreateBindings() {
    TarskViewElement::CreateBindings();
    const auto& vm = this->viewModel;
    Bind().Text(levelText, vm->Level());
    Bind().Text(xpText, vm->XP());
    Bind().AddressableImage(avatarIcon, vm->Avatar());
    Bind().ImageFill(progressBar, vm->LevelProgress());
    // The name is shown as typed, markup included.
    if (nameInput && nameInput->textComponent()) nameInput->textComponent()->SetRichText(false);
    Bind().InputField(nameInput, vm->Name());
    Bind().InputFieldEndEdit(nameInput, vm->NameEndEditCommand());
    if (randomizeNameButton) Bind().TarskButtonClick(randomizeNameButton, vm->RandomizeNameCommand());
    // Copies of the references let the handler below work without capturing the view itself.
    Engine::Ref<TarskButton> edit = editNameButton;
    Engine::Ref<TarskButton> randomize = randomizeNameButton;
    Engine::Ref<Engine::InputField> input = nameInput;
    // With canEdit true the edit button shows, the field takes input and the randomise button is
    // hidden; with false it is the reverse, so the handler never leaves both buttons switched on.
    Bind().Action(vm->CanEditName(), [edit, randomize, input](const bool& canEdit) {
        if (edit) edit->sceneObject()->SetActive(canEdit);
        if (input) input->SetInteractable(canEdit);
        if (randomize) randomize->sceneObject()->SetActive(!canEdit);
    });
}

} // namespace Tarsk::Views

// The stored fields of the details panel's views.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::PlayerDetailsView, Engine::UIBehaviour, xpText, levelText, nameInput,
                             avatarIcon, progressBar, editNameButton, randomizeNameButton)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::PlayerDetailsViewWrapper, ViewWrapper<PlayerDetailsView>)
