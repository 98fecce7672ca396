/*
 * Binds one avatar's widgets to its view model, and fills the list's layout with a card per icon
 * view model, made from a template.
 */
#include "metagame/screens/profile/AvatarsView.h"

#include "core/base/Boxed.h"
#include "metagame/screens/lures/SelectView.h"

namespace Tarsk::Views {

void AvatarIconView::CreateBindings() {
    TarskViewElement::CreateBindings();
    const auto& vm = this->viewModel;
    Bind().AddressableImage(icon, vm->Icon());
    // The click carries the avatar's id, boxed once at binding time.
    Bind().TarskButtonClick(button, vm->Clicked(), ZEV::Base::Boxed(vm->Model()));
    Bind().StateSwitch(selectedStateSwitch, vm->SelectedSwitchState());
}

void AvatarsView::CreateBindings() {
    TarskViewElement::CreateBindings();
    // The adapter is made when the layout calls the lambda, not here; iconTemplate and the view
    // model must be set by then.
    Bind().Layout(avatars,
                  [this] { return CardAdapter(iconTemplate->sceneObject(), this->viewModel->ViewModels()->Value()); });
}

} // namespace Tarsk::Views

// The stored fields of AvatarsView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::AvatarIconView, Engine::UIBehaviour, icon, selectedStateSwitch, button)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::AvatarsView, Engine::UIBehaviour, avatars, iconTemplate)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::AvatarsViewWrapper, ViewWrapper<AvatarsView>)
