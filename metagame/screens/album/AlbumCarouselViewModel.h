#pragma once
// The album's carousel of lure cards of one location, on the album's shared lure selection. A new
// carousel stays silent for its first two index values (the opening and the first settle); every
// later change of the selected card plays the selection cue.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/audio/IAudioFacade.h"
#include "game/player/ILureModel.h"
#include "metagame/screens/lures/LureCardViewModel.h"
#include "metagame/screens/lures/SelectViewModel.h"

namespace Tarsk::Views {

class AlbumCarouselViewModel
    : public SelectViewModel<ViewModels::LureCardViewModel, std::shared_ptr<Systems::ILureModel>> {
public:
    AlbumCarouselViewModel(std::shared_ptr<IContext> context, std::vector<std::shared_ptr<Systems::ILureModel>> lures,
                           Selected selected);

protected:
    std::shared_ptr<ViewModels::LureCardViewModel> CreateViewModel(const std::shared_ptr<Systems::ILureModel>& lure) override;

private:
    void OnSelectedIndex();

    std::int32_t skipedOnOpen = 2;
    std::shared_ptr<Systems::IAudioFacade> audioFacade;
};

} // namespace Tarsk::Views
