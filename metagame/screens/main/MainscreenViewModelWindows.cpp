// The main screen's buttons that open a window over it.
#include "metagame/screens/main/MainscreenViewModel.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/base/Exceptions.h"
#include "metagame/screens/album/ZombieAlbumView.h"
#include "metagame/screens/events/EventsHubView.h"
#include "metagame/screens/ranking/RankingScreenView.h"
#include "metagame/screens/weapons/WeaponWindowView.h"
#include "metagame/systems/events/EventSystem.h"
#include "minigame/location/LocationSystem.h"

namespace Tarsk::ViewModels {

// Each call builds a new view model, so no state carries over from an earlier opening of the
// album. The returned task ends when AddWindow's task does, and a failure there leaves through the
// co_await to whoever awaits this one.
Engine::Task<> MainscreenViewModel::OnGoToZombieAlbum(std::shared_ptr<TarskWindowViewModel<>> self) {
    auto model = std::make_shared<ZombieAlbumViewModel>(LockedContext(), std::nullopt);
    Engine::Task<Engine::Ref<Views::ZombieAlbumView>> adding = AddWindow<Views::ZombieAlbumView>(std::move(model));
    co_await adding;
    (void)self;
}

Engine::Task<> MainscreenViewModel::OnGoToWeaponAlbum(std::shared_ptr<TarskWindowViewModel<>> self) {
    auto model = std::make_shared<WeaponWindowViewModel>(LockedContext());
    Engine::Task<Engine::Ref<Views::WeaponWindowView>> adding = AddWindow<Views::WeaponWindowView>(std::move(model));
    co_await adding;
    (void)self;
}

// Being a coroutine, it delivers the exception for a missing event system through its task.
Engine::Task<> MainscreenViewModel::OnOpenEventsHub(std::shared_ptr<TarskWindowViewModel<>> self) {
    auto context = LockedContext();
    auto events = context->Get<Systems::EventSystem>();
    if (!events) throw Engine::NullReferenceException("MainscreenViewModel: there is no event system");
    // With a count of 0 the task ends normally here, with no window and no error; a count of 1 is
    // enough to go on. The check comes before the view model is built, so nothing is left over
    // from a refused tap.
    if (events->GetUnlockedEventsCount() < 1) co_return;
    auto model = std::make_shared<EventsHubViewModel>(context);
    Engine::Task<Engine::Ref<Views::EventsHubView>> adding = AddWindow<Views::EventsHubView>(std::move(model));
    co_await adding;
    (void)self;
}

Engine::Task<> MainscreenViewModel::OnOpenRanksWindow(std::shared_ptr<TarskWindowViewModel<>> self) {
    // Stays nullopt unless there is both a location system and a current location. The ranking
    // window is added either way, so a missing location is no error here, unlike a missing event
    // system in OnOpenEventsHub.
    std::optional<std::string> locationId;
    if (locationSystem && locationSystem->Current) locationId = locationSystem->Current->id;
    using Ranking = Code::Metagame::States::RankingScreen::RankingScreenViewModel;
    using RankingWindow = Code::Metagame::States::RankingScreen::RankingScreenView;
    auto model = std::make_shared<Ranking>(LockedContext(), locationId, std::nullopt);
    Engine::Task<Engine::Ref<RankingWindow>> adding = AddWindow<RankingWindow>(std::move(model));
    co_await adding;
    (void)self;
}

} // namespace Tarsk::ViewModels
