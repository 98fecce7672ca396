#pragma once
// The album's carousel: one lure card view per card of the list, made from the card template, and a
// snapping scroll that follows the selected index and selects the card the player swipes to.
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "game/ui/ScrollSnap.h"
#include "game/ui/TarskView.h"
#include "metagame/screens/album/AlbumCarouselViewModel.h"
#include "metagame/screens/lures/LureCardView.h"

namespace Tarsk::Views {

class AlbumCarouselView : public TarskView<AlbumCarouselViewModel> {
public:
    AlbumCarouselView() = default;

    ENGINE_DECLARE_FIELDS(AlbumCarouselView)

    // Serialised.
    std::vector<Engine::Ref<LureCardView>> cardViews;
    Engine::Ref<LureCardView> cardTemplate;
    Engine::Ref<ScrollSnap> scrollSnap;

    // Selects the card at the index, when there is a list to select in.
    void OnItemChanged(int index);

protected:
    void Awake() override;
    void OnDestroy() override;
    void CreateBindings() override;

private:
    // Shared with the binding, which adds the views it makes.
    std::shared_ptr<std::vector<Engine::Ref<LureCardView>>> shownCards;
    Engine::EventHandle itemChangedHandle = 0;
};

} // namespace Tarsk::Views
