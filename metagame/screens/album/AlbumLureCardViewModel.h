#pragma once
// A lure card of the album's carousel: a tap selects its lure.
#include "metagame/screens/lures/LureCardViewModel.h"

namespace Tarsk::ViewModels {

class AlbumLureCardViewModel : public LureCardViewModel {
public:
    using LureCardViewModel::LureCardViewModel;

protected:
    void OnClicked() override { SelectedLure()->Setup(Item()); }
};

} // namespace Tarsk::ViewModels
