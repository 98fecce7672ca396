/*
 * Makes the cards of one location's lures and plays the cue when the selected index changes. The
 * cards get the carousel's own selection object, so a tap on a card reaches the index watched
 * here.
 */
#include "metagame/screens/album/AlbumCarouselViewModel.h"

#include <algorithm>
#include <utility>

#include "metagame/screens/album/AlbumLureCardViewModel.h"

namespace Tarsk::Views {

// The context is copied to the base, not moved, because the audio initialiser still reads it.
AlbumCarouselViewModel::AlbumCarouselViewModel(std::shared_ptr<IContext> context,
                                               std::vector<std::shared_ptr<Systems::ILureModel>> lures, Selected selected)
    : SelectViewModel(context, std::move(lures), std::move(selected)),
      audioFacade(context ? context->Get<Systems::IAudioFacade>() : nullptr) {
    Watch([this](const int&) { OnSelectedIndex(); }, SelectedIndex());
}

std::shared_ptr<ViewModels::LureCardViewModel>
AlbumCarouselViewModel::CreateViewModel(const std::shared_ptr<Systems::ILureModel>& lure) {
    return std::make_shared<ViewModels::AlbumLureCardViewModel>(Context(), lure, selected);
}

void AlbumCarouselViewModel::OnSelectedIndex() {
    // The test comes before the countdown: from 2, the first two calls are silent and leave 1 and
    // then 0, and the third plays. Counting down first would already sound on the second.
    if (skipedOnOpen == 0 && audioFacade) audioFacade->UiElementSelected();
    skipedOnOpen = std::max(0, skipedOnOpen - 1);
}

} // namespace Tarsk::Views
