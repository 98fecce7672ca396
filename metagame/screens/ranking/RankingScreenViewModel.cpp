/*
 * Drives the ranking screen: the chosen location and prey decide which ranking is asked for, and
 * the reply fills the two leaderboards. Watchers on the two choices start UpdateLocation or
 * UpdatePrey, which await the ranking system and pass the result to PopulateLeaderboard. The two
 * tasks share one request number, so only the reply to the latest request is shown, and a weak
 * reference to the screen tells them whether it still exists after the wait. blockLocationUpdate
 * holds the location watcher back while an opening prey's ranking is loading.
 */
#include "metagame/screens/ranking/RankingScreenViewModel.h"

#include <utility>

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/player/IPlayerSystem.h"
#include "metagame/screens/lures/LocationCardViewModel.h"
#include "metagame/screens/lures/LocationLures.h"
#include "metagame/screens/lures/LocationSelectViewModel.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/screens/ranking/LeaderboardViewModel.h"
#include "metagame/screens/ranking/LureSelectViewModel.h"
#include "metagame/systems/events/RankingArrangement.h"

namespace Tarsk::Code::Metagame::States::RankingScreen {

namespace {

namespace Parts = ::Tarsk::ViewModels::Parts;
using ::Tarsk::Systems::RankingArrangement;

template <class T> std::shared_ptr<T> Require(const std::shared_ptr<IContext>& context, const char* name) {
    return Parts::Require<T>(context, "RankingScreenViewModel", name);
}

// A missing id and an empty one count alike as no choice.
bool IsEmpty(const std::optional<std::string>& id) { return !id || id->empty(); }

// A null lure, or one whose id has no value, gives an empty string, so the result can be logged or
// compared without further tests.
std::string IdOf(const std::shared_ptr<Systems::ILureModel>& lure) {
    return lure ? lure->Id()->Value().value_or(std::string()) : std::string();
}

RankingArrangement::Rows RowsOf(const RankingScreenViewModel::Entries& entries) {
    return RankingArrangement::Rows(entries.begin(), entries.end());
}

} // namespace

RankingScreenViewModel::RankingScreenViewModel(std::shared_ptr<IContext> context)
    : RankingScreenViewModel(std::move(context), std::nullopt, std::nullopt) {}

// The context is copied into the base, not moved, because the initialisers after it still look up
// systems through it. The player model may come out null here and is tested first thing in the
// body.
RankingScreenViewModel::RankingScreenViewModel(std::shared_ptr<IContext> context, std::optional<std::string> location,
                                               std::optional<std::string> prey)
    : TarskWindowViewModel<>(context), locationId(std::move(location)), preyId(std::move(prey)),
      locationSystem(Require<Systems::ILocationSystem>(context, "ILocationSystem")),
      contentSystem(Require<Systems::IContentSystem>(context, "IContentSystem")),
      rankingSystem(Require<Systems::IRankingSystem>(context, "IRankingSystem")),
      playerModel(Require<Systems::IPlayerSystem>(context, "IPlayerSystem")->Player()),
      lockit(Require<Systems::ILockitSystem>(context, "ILockitSystem")),
      audioFacade(Require<Systems::IAudioFacade>(context, "IAudioFacade")) {
    if (!playerModel) throw Engine::NullReferenceException("RankingScreenViewModel: there is no player");
    targetText->Setup(lockit->GetLockit(std::string("all_targets_text")));
    audioFacade->WindowInvoked();

    ::Tarsk::ViewModels::LocationSelectViewModel::Create(
        Context(), locations, selectedLocation, [this](const LocationPtr& model) { return CreateLocationViewModel(model); });
    // Every location makes a new row of prey cards on the shared choice of prey.
    lures = Watch(
        [this](const LocationPtr& model) {
            auto list = model ? GetLocationLures(model->Identifier()) : std::vector<LurePtr>{};
            return std::make_shared<LureSelectViewModel>(Context(), std::move(list), selectedPrey);
        },
        selectedLocation);
    // Both boards use the same factory: each new entry list makes a fresh LeaderboardViewModel,
    // and a null list gives an empty board.
    auto board = [this](const EntryList& entries) { return std::make_shared<LeaderboardViewModel>(Context(), entries); };
    topLeaderboard = Watch(board, topLeaders);
    neighborsLeaderboard = Watch(board, neighborsLeaders);

    // The location has to come first: SelectLocation clears the prey, and SelectLure looks the
    // prey id up among the lures of the location chosen by then.
    SelectLocation(locationId);
    SelectLure(preyId);
    // The opening prey keeps the location watcher below from clearing it until its ranking is in.
    blockLocationUpdate = selectedPrey->Value() != nullptr;

    // Both run now, at every switch-on and at every change while on.
    Watch(
        [this](const LurePtr&) {
            UpdatePrey().Forget();
            return true;
        },
        selectedPrey);
    // With an opening prey this first run returns at once because of the block. Without one it
    // asks for the location's ranking.
    Watch(
        [this](const LocationPtr&) {
            OnLocationSelected();
            return true;
        },
        selectedLocation);
}

RankingScreenViewModel::~RankingScreenViewModel() = default;

std::vector<RankingScreenViewModel::LurePtr> RankingScreenViewModel::GetLocationLures(const std::string& identifier) const {
    return Parts::LocationLuresByRarity(*locationSystem, *contentSystem, identifier);
}

std::shared_ptr<::Tarsk::ViewModels::LocationCardViewModel>
RankingScreenViewModel::CreateLocationViewModel(const LocationPtr& location) {
    return std::make_shared<::Tarsk::ViewModels::LocationCardViewModel>(Context(), location, selectedLocation);
}

// Without an id the equipped location is used. The prey is cleared before the location changes, so
// watchers of the location do not meet a prey left over from the previous one.
void RankingScreenViewModel::SelectLocation(const std::optional<std::string>& id) {
    const std::string identifier = IsEmpty(id) ? locationSystem->EquippedLocationId() : *id;
    Engine::Debug::Log("RankingScreenViewModel.SelectLocation: " + identifier);
    selectedPrey->Setup(nullptr);
    selectedLocation->Setup(locationSystem->GetLocationModel(identifier));
}

// No id leaves the current choice alone, whereas an id that is not among the location's lures
// clears it.
void RankingScreenViewModel::SelectLure(const std::optional<std::string>& id) {
    if (IsEmpty(id)) return;
    // The row of the chosen location (the derived row follows it only while the screen is on).
    const auto location = selectedLocation->Value();
    for (const auto& lure : location ? GetLocationLures(location->Identifier()) : std::vector<LurePtr>{}) {
        if (lure && IdOf(lure) == *id) {
            SelectLure(lure);
            return;
        }
    }
    selectedPrey->Setup(nullptr);
}

void RankingScreenViewModel::SelectLure(LurePtr lure) {
    Engine::Debug::Log(Engine::Format("LureSelectViewModel.SelectLure: {0}", IdOf(lure)));
    selectedPrey->Setup(std::move(lure));
}

// While the block is on, a location change neither clears the prey nor asks for a ranking.
void RankingScreenViewModel::OnLocationSelected() {
    if (blockLocationUpdate) return;
    selectedPrey->Setup(nullptr);
    UpdateLocation().Forget();
}

Engine::Task<> RankingScreenViewModel::UpdateLocation() {
    const auto location = selectedLocation->Value();
    if (!location) co_return;
    const std::uint64_t request = NextRequest();
    // Taken before the wait, as the screen may be destroyed during it. After the wait this local
    // is tested before any member is read, which is why the expired test stands left of the
    // request comparison.
    const std::weak_ptr<bool> screen = alive;
    auto asking = rankingSystem->GetForLocation(location->Identifier());
    const ::GetBestPlayerRankingReply reply = co_await asking;
    if (screen.expired() || request != lastRequest) co_return;
    const auto& position = reply.player_ranking_position();
    // The self pointer refers into the reply, which lives in this task's frame until the call
    // returns. An entry without self passes null.
    PopulateLeaderboard(position.top(), position.neighbours(), position.has_self() ? &position.self() : nullptr);
}

// Shows the title and ranking of the chosen prey. With no prey it falls back to the general title
// and the location's ranking, and ends without making a prey request.
Engine::Task<> RankingScreenViewModel::UpdatePrey() {
    const auto lure = selectedPrey->Value();
    Engine::Debug::Log(Engine::Format("RankingScreenViewModel.UpdatePrey: {0}", IdOf(lure)));
    if (!lure) {
        targetText->Setup(lockit->GetLockit(std::string("all_targets_text")));
        UpdateLocation().Forget();
        audioFacade->PlayUiEvent(106);
        co_return;
    }
    const std::string id = IdOf(lure);
    const auto prey = contentSystem->GetPreyContentModel(id);
    targetText->Setup(CutTitle(lockit->GetLockit(prey ? prey->titleId : std::nullopt)));

    const std::uint64_t request = NextRequest();
    const std::weak_ptr<bool> screen = alive;
    auto asking = rankingSystem->GetForPrey(id);
    ::GetPreyRankingReply reply;
    try {
        reply = co_await asking;
    } catch (...) {
        // A refused opening prey does not hold the location list back for good.
        if (!screen.expired()) blockLocationUpdate = false;
        // Rethrown so that the failure still reaches the task; the handler only lifts the block.
        throw;
    }
    if (screen.expired()) co_return;
    // Lifted before the request comparison, so an opening prey whose reply has been overtaken by a
    // newer request also releases the location watcher.
    blockLocationUpdate = false;
    if (request != lastRequest) co_return;
    const auto& position = reply.player_ranking_position();
    PopulateLeaderboard(position.top(), position.neighbours(), position.has_self() ? &position.self() : nullptr);
    audioFacade->PlayUiEvent(101);
}

// Arranges the reply's rows together with the player's entry and publishes them to the observables
// that the boards watch. The row lists are copied out of the message first, so the arrangement can
// be moved into the published lists.
void RankingScreenViewModel::PopulateLeaderboard(const Entries& top, const Entries& neighbours, const Entry* self) {
    const std::int64_t playerId = playerModel->Id()->Value();
    auto arranged = RankingArrangement::Arrange(RowsOf(top), RowsOf(neighbours), self,
                                                RankingArrangement::FakeEntry(playerModel.get()), playerId,
                                                TopMaxPlayers, ViewportMaxPlayers);
    if (arranged.selfAdded) Engine::Debug::Log("RankingScreenViewModel: Didn't see the player: added to neighbors");
    // An empty top list only switches the state; topLeaders is not set in that case.
    if (arranged.top.empty()) {
        leaderboardState->Setup("scroll_only");
    } else {
        leaderboardState->Setup("full");
        topLeaders->Setup(std::make_shared<const Systems::RankingRowList>(Systems::RankingRowList{std::move(arranged.top)}));
    }
    // Looked up before the rows are moved out on the next statement, after which
    // arranged.neighbours can no longer be searched.
    const std::int32_t index = RankingArrangement::IndexOf(arranged.neighbours, playerId);
    neighborsLeaders->Setup(
        std::make_shared<const Systems::RankingRowList>(Systems::RankingRowList{std::move(arranged.neighbours)}));
    // Set last, so the index refers to rows that have already been published.
    snap->Setup(index);
}

// Shortens a title that is over TargetTextSize code points to its first TargetTextSize - DotsSize,
// plus dots. If those were 10 and 3, a title of 11 would keep 7 letters and gain the dots, while
// one of exactly 10 would come back whole.
std::string RankingScreenViewModel::CutTitle(const std::string& title) {
    // Counted and cut by code points, so a multi-byte letter is never split.
    std::size_t count = 0;
    std::size_t cut = title.size();
    for (std::size_t i = 0; i < title.size(); ++i) {
        // In UTF-8, bytes of the form 10xxxxxx continue a letter, so only the first byte of each
        // letter is counted.
        if ((static_cast<unsigned char>(title[i]) & 0xC0) == 0x80) continue;
        // Remembers the byte offset where the first dropped letter starts; the loop goes on, since
        // the full count decides whether to cut at all.
        if (count == static_cast<std::size_t>(TargetTextSize - DotsSize)) cut = i;
        ++count;
    }
    if (count <= static_cast<std::size_t>(TargetTextSize)) return title;
    return title.substr(0, cut) + "...";
}

} // namespace Tarsk::Code::Metagame::States::RankingScreen
