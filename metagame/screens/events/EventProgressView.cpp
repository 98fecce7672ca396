/*
 * Connects the banner's widgets to the observable values of the progress view model, after the
 * base class has made its own bindings, so that each later Setup on a bound value reaches its
 * widget without more code in the view.
 */
#include "metagame/screens/events/EventProgressView.h"

namespace Tarsk::Views {

void EventProgressView::CreateBindings() {
    TarskViewElement::CreateBindings();
    const auto& vm = this->viewModel;
    Bind().AddressableImage(bannerImage, vm->Banner());
    Bind().AddressableImage(bannerMaskImage, vm->BannerMask());
    Bind().Text(playerScoreAmount, vm->PlayerScore());
    Bind().StateSwitch(playerScoreState, vm->PlayerScoreState());
    Bind().Setupable(eventTiersView, vm->EventTiersModel());
    Bind().Setupable(anchorProgressBar, vm->Progress());
}

} // namespace Tarsk::Views

// The stored fields of EventProgressView.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::EventProgressView, Engine::UIBehaviour, bannerImage, bannerMaskImage,
                             playerScoreAmount, eventTiersView, anchorProgressBar, playerScoreState)
