#pragma once
// The best-player ranking: a location list, the prey cards of the chosen location, and the
// leaderboard of the location or of the chosen prey, in two parts (up to three top places, and a
// scrolling list around the player). Opened on a location (the main screen) or on a prey (the best
// scores and the lure details). Only the newest ranking request fills the lists.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/audio/IAudioFacade.h"
#include "game/content/IContentSystem.h"
#include "game/context/ILockitSystem.h"
#include "game/player/ILureModel.h"
#include "game/player/IPlayerModel.h"
#include "game/player/LocationModel.h"
#include "game/ui/TarskWindowViewModel.h"
#include "messages/messages.pb.h"
#include "metagame/systems/ILocationSystem.h"
#include "metagame/systems/events/IRankingSystem.h"
#include "metagame/systems/events/RankingArrangement.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"

// The screen's parts are declared only: the screen kit and the screens that open the ranking include
// this header.
namespace Tarsk::ViewModels {
class LocationCardViewModel;
class LocationSelectViewModel;
} // namespace Tarsk::ViewModels

namespace Tarsk::Code::Metagame::States::RankingScreen {

class LeaderboardViewModel;
class LureSelectViewModel;

class RankingScreenViewModel : public ViewModels::TarskWindowViewModel<> {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    template <class T> using Modifiable = std::shared_ptr<ZEV::MVVM::ModifiableValue<T>>;
    using Entry = ::PlayerRankingEntryInfo;
    using Entries = google::protobuf::RepeatedPtrField<::PlayerRankingEntryInfo>;
    // None until a ranking has filled it.
    using EntryList = std::shared_ptr<const ::Tarsk::Systems::RankingRowList>;
    using LurePtr = std::shared_ptr<Systems::ILureModel>;
    using LocationPtr = std::shared_ptr<::Tarsk::Model::LocationModel>;

    static constexpr std::int32_t TopMaxPlayers = 3;
    static constexpr std::int32_t ViewportMaxPlayers = 6;
    static constexpr std::int32_t TargetTextSize = 13;
    static constexpr std::int32_t DotsSize = 3;

    // Opened on the equipped location.
    explicit RankingScreenViewModel(std::shared_ptr<IContext> context);
    // Either id may be absent or empty: no location means the equipped one, no prey all its prey.
    // NullReferenceException without the location, content, ranking, player (or a player model),
    // lockit system or audio facade; the location system's KeyNotFoundException for a location it
    // does not know.
    RankingScreenViewModel(std::shared_ptr<IContext> context, std::optional<std::string> locationId,
                           std::optional<std::string> preyId);
    ~RankingScreenViewModel() override;

    // What the screen was opened with.
    const std::optional<std::string>& LocationId() const { return locationId; }
    const std::optional<std::string>& PreyId() const { return preyId; }

    Observable<std::string> LeaderboardState() const { return leaderboardState; }
    Observable<std::shared_ptr<ViewModels::LocationSelectViewModel>> Locations() const { return locations; }
    const Observable<std::shared_ptr<LureSelectViewModel>>& Lures() const { return lures; }
    const Observable<std::shared_ptr<LeaderboardViewModel>>& TopLeaderboard() const { return topLeaderboard; }
    const Observable<std::shared_ptr<LeaderboardViewModel>>& NeighborsLeaderboard() const { return neighborsLeaderboard; }
    Observable<std::string> TargetText() const { return targetText; }
    // The index of the player's line in the list around the player, -1 when it is not there.
    Observable<std::int32_t> Snap() const { return snap; }
    const Modifiable<LocationPtr>& SelectedLocation() const { return selectedLocation; }
    const Modifiable<LurePtr>& SelectedPrey() const { return selectedPrey; }
    bool BlockLocationUpdate() const { return blockLocationUpdate; }

    void SelectLocation(const std::optional<std::string>& locationId);
    void SelectLure(const std::optional<std::string>& preyId);
    void SelectLure(LurePtr lure);
    void OnLocationSelected();
    Engine::Task<> UpdateLocation();
    Engine::Task<> UpdatePrey();
    void PopulateLeaderboard(const Entries& top, const Entries& neighbours, const Entry* self);

    // The location's prey lures by their prey's rarity, lowest first.
    std::vector<LurePtr> GetLocationLures(const std::string& identifier) const;
    std::shared_ptr<ViewModels::LocationCardViewModel> CreateLocationViewModel(const LocationPtr& location);
    // The prey's title, cut to its first TargetTextSize - DotsSize code points and "..." when longer
    // than TargetTextSize.
    static std::string CutTitle(const std::string& title);

private:
    // Numbers a ranking request; the reply counts only while no later request was made.
    std::uint64_t NextRequest() { return ++lastRequest; }

    std::optional<std::string> locationId;
    std::optional<std::string> preyId;
    Modifiable<std::string> leaderboardState = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>("full");
    Modifiable<std::shared_ptr<ViewModels::LocationSelectViewModel>> locations;
    Modifiable<LocationPtr> selectedLocation;
    Observable<std::shared_ptr<LureSelectViewModel>> lures;
    Modifiable<LurePtr> selectedPrey = std::make_shared<ZEV::MVVM::ModifiableValue<LurePtr>>();
    Modifiable<EntryList> topLeaders = std::make_shared<ZEV::MVVM::ModifiableValue<EntryList>>();
    Modifiable<EntryList> neighborsLeaders = std::make_shared<ZEV::MVVM::ModifiableValue<EntryList>>();
    Observable<std::shared_ptr<LeaderboardViewModel>> topLeaderboard;
    Observable<std::shared_ptr<LeaderboardViewModel>> neighborsLeaderboard;
    Modifiable<std::string> targetText = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Modifiable<std::int32_t> snap = std::make_shared<ZEV::MVVM::ModifiableValue<std::int32_t>>(0);
    std::shared_ptr<Systems::ILocationSystem> locationSystem;
    std::shared_ptr<Systems::IContentSystem> contentSystem;
    std::shared_ptr<Systems::IRankingSystem> rankingSystem;
    std::shared_ptr<::Tarsk::Model::IPlayerModel> playerModel;
    std::shared_ptr<Systems::ILockitSystem> lockit;
    bool blockLocationUpdate = false;
    std::shared_ptr<Systems::IAudioFacade> audioFacade;
    std::uint64_t lastRequest = 0;
    // Expires with the screen: a reply that comes after it touches nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Tarsk::Code::Metagame::States::RankingScreen
