/*
 * Drives the prey album through a chain of selections. The selected location decides the lure
 * list, the list decides the selected lure, and that lure feeds the details, the big icon, the
 * upgrade state and the equip button. The carousel is given the same selectedPrey object, so a
 * card tap and a pick made here take the same path through OnPreyChanged. The constructor attaches
 * the listeners in an order that this chain depends on.
 */
#include "metagame/screens/album/ZombieAlbumViewModel.h"

#include <algorithm>
#include <utility>

#include "core/base/AsyncDelegateCommand.h"
#include "core/base/DelegateCommand.h"
#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "game/player/LureModelExtensions.h"
#include "metagame/screens/album/AlbumCarouselViewModel.h"
#include "metagame/screens/album/AlbumLocationCardViewModel.h"
#include "metagame/screens/lures/LocationLures.h"
#include "metagame/screens/lures/LocationSelectViewModel.h"
#include "metagame/screens/lures/LureDetailsViewModel.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/systems/ILureSystem.h"
#include "mvvm/mvvm/MultiWatcher.h"

namespace Tarsk::ViewModels {

namespace {

using Systems::LureUpgradeAvailability;

template <class T> std::shared_ptr<T> Require(const std::shared_ptr<IContext>& context, const char* name) {
    return Parts::Require<T>(context, "ZombieAlbumViewModel", name);
}

// An id that is present but empty counts as no id, both for the opening location and for the lure
// pick.
bool IsEmpty(const std::optional<std::string>& id) { return !id || id->empty(); }

} // namespace

// The context is copied to the base because the initialisers after it still read it.
ZombieAlbumViewModel::ZombieAlbumViewModel(std::shared_ptr<IContext> context, std::optional<std::string> zombie)
    : TarskWindowViewModel<>(context), zombieId(std::move(zombie)),
      playerSystem(Require<Systems::IPlayerSystem>(context, "IPlayerSystem")),
      contentSystem(Require<Systems::IContentSystem>(context, "IContentSystem")),
      locationSystem(Require<Systems::ILocationSystem>(context, "ILocationSystem")),
      audioFacade(Require<Systems::IAudioFacade>(context, "IAudioFacade")) {
    using Extensions = Systems::LureModelExtensions;
    player = playerSystem->Player();
    // Checked up front because SelectLure reads the player's equipped lure without a test.
    if (!player) throw Engine::NullReferenceException("ZombieAlbumViewModel: there is no player");
    audioFacade->WindowInvoked();

    auto gate = Parts::Gate(Context());
    equipCommand = commands.Make<std::shared_ptr<const void>>(gate, this, &ZombieAlbumViewModel::Equip, true);

    lureIcon = Watch([](const Extensions::SpriteSource& source) -> SpriteSource { return source; },
                     Register(Extensions::IconBigWatcher(selectedPrey, Context())));
    // The watcher follows selectedPrey, so the switch and the equip button update when another
    // lure is selected.
    auto availability = Register(Extensions::UpgradeWatcher(selectedPrey, Context()));
    selectedUpgradeState = availability;
    // Only None blocks equipping; a lure at MaxLevel, or one with NoMoney for its upgrade, can
    // still be equipped.
    canEquip = Watch([](const LureUpgradeAvailability& value) { return value != LureUpgradeAvailability::None; },
                     availability);
    // GetState reads selectedUpgradeState, so that field has to be set before this watcher can
    // compute a value.
    auto state = std::make_shared<ZEV::MVVM::MultiWatcher<std::string>>(
        [this](const ZEV::MVVM::IMultiWatcherState&) { return GetState(); }, false);
    state->Add(availability).Add(selectedPrey).Close();
    selectedUpgradeStateSwitch = Register(state);
    // Attached before the first lure is picked below; otherwise the opening pick would not fill
    // the details.
    selectedPrey->AddUpdateListener(life.Bind(this, &ZombieAlbumViewModel::OnPreyChanged));

    // The list puts its own selection, on the equipped location, in selectedLocation.
    LocationSelectViewModel::Create(Context(), locations, selectedLocation,
                                    [this](const LocationPtr& location) { return CreateLocationViewModel(location); });
    // A requested lure overrides the equipped location. If no location has it, the error is logged
    // and the selected location becomes null, which leads to an empty lure list, no selected lure
    // and no details.
    if (!IsEmpty(zombieId)) {
        auto location = GetLocationByZombieId(*zombieId);
        if (!location) Engine::Debug::LogError("ZombieAlbumViewModel there is no location for zombie " + *zombieId);
        selectedLocation->Setup(std::move(location));
    }
    // Attached only after the opening location is settled, so the Setup calls above do not build
    // carousels that are replaced at once. The direct call then handles the opening location.
    selectedLocation->AddUpdateListener(life.Bind(this, &ZombieAlbumViewModel::OnLocationChanged));
    OnLocationChanged(selectedLocation->Value());

    // Uses the same gate as the equip command.
    auto back = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        gate, [this](std::shared_ptr<const void> argument) { OnGoBackCommand(std::move(argument)); });
    SetBack(std::move(back));
}

ZombieAlbumViewModel::LocationPtr ZombieAlbumViewModel::GetLocationByZombieId(const std::string& id) const {
    // Returns the first location whose list has the lure, so an id found in two locations gives
    // the earlier one. Null entries are skipped, and no match gives null.
    for (const auto& location : locationSystem->LocationModels()) {
        if (!location) continue;
        for (const auto& lure : GetLocationLures(location->Identifier()))
            if (lure && lure->Id()->Value() == id) return location;
    }
    return nullptr;
}

ZombieAlbumViewModel::LureList ZombieAlbumViewModel::GetLocationLures(const std::string& identifier) const {
    // The order made here also decides the fallback, since SelectLure takes the front of this list
    // when no id matches.
    return Parts::LocationLuresByRarity(*locationSystem, *contentSystem, identifier);
}

void ZombieAlbumViewModel::SelectLure(LurePtr lure) { selectedPrey->Setup(std::move(lure)); }

ZombieAlbumViewModel::LurePtr ZombieAlbumViewModel::SelectLure(const LureList& list,
                                                               const std::optional<std::string>& lureId) {
    // The pick goes by the given id, else the equipped lure, else the front of the list. With
    // lures a, b, c and no id, an equipped b gives b, and one from another location gives a. A
    // given id that is not in the list leads straight to the front, without trying the equipped
    // lure.
    std::optional<std::string> id = lureId;
    if (IsEmpty(id)) {
        auto equipped = player->EquippedLure()->Value();
        id = equipped ? equipped->Id()->Value() : std::nullopt;
    }
    LurePtr pick;
    for (const auto& lure : list)
        if (lure && id && lure->Id()->Value() == id) {
            pick = lure;
            break;
        }
    if (!pick && !list.empty()) pick = list.front();
    // Runs for a null pick too, so an empty list clears the previous location's lure.
    SelectLure(pick);
    return pick;
}

std::shared_ptr<LocationCardViewModel> ZombieAlbumViewModel::CreateLocationViewModel(const LocationPtr& location) {
    // The card gets the album's own selectedLocation, so choosing a card changes the value that
    // OnLocationChanged listens to.
    return std::make_shared<AlbumLocationCardViewModel>(Context(), location, selectedLocation);
}

Engine::Task<> ZombieAlbumViewModel::Equip(std::shared_ptr<const void>) {
    // The album outlives the equip: it goes back to the previous window after it.
    auto self = shared_from_this();
    // The id is read before the wait, so a different lure selected meanwhile does not change what
    // is equipped. A missing id throws before the cue is played.
    auto lure = selectedPrey->Value();
    const auto id = lure ? lure->Id()->Value() : std::nullopt;
    if (!id) throw Engine::InvalidOperationException("ZombieAlbumViewModel.Equip: no lure is selected");
    auto lureSystem = Require<Systems::ILureSystem>(Context(), "ILureSystem");
    audioFacade->UiElementEquipped();
    Engine::Task<> equipping = lureSystem->Equip(*id);
    // Going back waits for the equip to finish.
    co_await equipping;
    OnGoBackCommand(nullptr);
}

// Serves the back command and the end of Equip alike; the argument is ignored, so Equip can pass
// null.
void ZombieAlbumViewModel::OnGoBackCommand(std::shared_ptr<const void>) {
    audioFacade->UiElementClose();
    BackToPreviousWindow().Forget();
}

std::string ZombieAlbumViewModel::GetState() const {
    // NotEnoughAmount shows as "Normal", and Available as "ReadyToUpgrade". The strings must be
    // states of the window's switch. The throw is reached only by a value outside the five cases.
    switch (selectedUpgradeState->Value()) {
    case LureUpgradeAvailability::None: return "Blocked";
    case LureUpgradeAvailability::NotEnoughAmount: return "Normal";
    case LureUpgradeAvailability::NoMoney: return "NoMoney";
    case LureUpgradeAvailability::MaxLevel: return "MaxLevel";
    case LureUpgradeAvailability::Available: return "ReadyToUpgrade";
    }
    throw Engine::ArgumentOutOfRangeException("selectedUpgradeState");
}

void ZombieAlbumViewModel::OnLocationChanged(const LocationPtr& location) {
    // Every new location picks a lure and gets a new carousel, also when its list equals the last one.
    lures->Setup(location ? GetLocationLures(location->Identifier()) : LureList{});
    // A copy, so the pick and the carousel work on the same list even if a listener changes
    // `lures` meanwhile.
    const LureList list = lures->Value();
    // The lure is selected before the carousel is made, so the new carousel starts from a
    // selection that belongs to its own list. `zombieId` is passed on every location change, not
    // just on opening.
    SelectLure(list, zombieId);
    carousel->Setup(std::make_shared<Views::AlbumCarouselViewModel>(Context(), list, selectedPrey));
}

// A null lure clears the details, as happens when a location has no lures.
void ZombieAlbumViewModel::OnPreyChanged(const LurePtr& lure) {
    lureDetails->Setup(lure ? std::make_shared<LureDetailsViewModel>(Context(), lure, player) : nullptr);
    // Looking at a lure the player has marks it seen; one never owned keeps its mark.
    if (lure && lure->GetUpgradeAvailability(Context()) != LureUpgradeAvailability::None) lure->SetNew(false);
}

} // namespace Tarsk::ViewModels
