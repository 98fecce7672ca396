/*
 * Binds one prey card to its view model: two buttons, name, portrait and selected state. The row
 * itself has no bindings here and takes its behaviour from the SelectView base.
 */
#include "metagame/screens/ranking/LureSelectView.h"

#include "core/base/Boxed.h"

namespace Tarsk::Code::Metagame::States::RankingScreen {

void ZombieCardView::CreateBindings() {
    TarskViewElement::CreateBindings();
    const auto& vm = this->viewModel;
    // Both buttons send the card's own item, boxed, as the click argument, so the receiving
    // command can tell which card was pressed.
    Bind().TarskButtonClick(selectButton, vm->Clicked(), ZEV::Base::Boxed(vm->Item()));
    Bind().TarskButtonClick(closeButton, vm->Deselect(), ZEV::Base::Boxed(vm->Item()));
    Bind().Text(nameText, vm->Name());
    Bind().AddressableImage(portraitImage, vm->SmallIcon());
    Bind().StateSwitch(selectedStateSwitch, vm->SelectedStateSwitch());
}

} // namespace Tarsk::Code::Metagame::States::RankingScreen

// The stored fields of the prey row's views.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Metagame::States::RankingScreen::ZombieCardView, Engine::UIBehaviour,
                             selectButton, closeButton, nameText, portraitImage, selectedStateSwitch)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Metagame::States::RankingScreen::LureSelectView, SelectViewBase)
