/*
 * Keeps a list of location models in step with the player, and remembers which location the
 * equipped lure belongs to. The const getters compute counts and locks afresh from content and
 * player; the handlers for content, level, weapon traits and equipped lure write those results
 * into the models or the stored id. The listeners hold the system weakly, so a player model or
 * signal that outlives it does not keep it alive.
 */
#include "metagame/systems/MetagameLocationSystem.h"

#include "engine/base/Exceptions.h"
#include "game/context/IContext.h"

namespace Tarsk::Systems {

namespace {

// shared_from_this gives a pointer to a base type, hence the cast. The system must already be
// owned by a shared_ptr, otherwise the call throws std::bad_weak_ptr.
template <class T> std::weak_ptr<T> WeakSelf(T* system) {
    return std::static_pointer_cast<T>(system->shared_from_this());
}

} // namespace

MetagameLocationSystem::MetagameLocationSystem(std::shared_ptr<WeaponTraitUnlockedSignal> signal)
    : weaponTraitUnlockedSignal(std::move(signal)) {}

// Without the signal there is nothing to attach to, and trait counts are then refreshed only when
// the level changes or a player is loaded.
void MetagameLocationSystem::CreateImpl(const std::shared_ptr<IContext>&) {
    // Listened to here rather than in the constructor: the handler holds the system weakly.
    if (!weaponTraitUnlockedSignal) return;
    std::weak_ptr<MetagameLocationSystem> weak = WeakSelf(this);
    // The signal's arguments are ignored because the handler recounts every location.
    weaponTraitUnlockedSignal->AddListener(
        [weak](const std::string&, const std::string&, const std::optional<std::string>&) {
            if (auto self = weak.lock()) self->OnWeaponTraitUnlocked();
        });
}

Engine::Task<> MetagameLocationSystem::InitImpl() {
    auto context = Context();
    contentSystem = context ? context->Get<IContentSystem>() : nullptr;
    // The handle marks a pending subscription, so running set-up again before the content has
    // loaded does not add a second listener.
    if (contentSystem && !contentLoadedHandle) {
        std::weak_ptr<MetagameLocationSystem> weak = WeakSelf(this);
        contentLoadedHandle = contentSystem->ContentLoaded().Add([weak] {
            if (auto self = weak.lock()) self->OnContentLoaded();
        });
    }
    co_return;
}

void MetagameLocationSystem::OnContentLoaded() {
    // Unsubscribes first, so later content loads do not rebuild the list and callers keep the
    // models they already hold.
    if (contentLoadedHandle) {
        contentSystem->ContentLoaded().Remove(*contentLoadedHandle);
        contentLoadedHandle.reset();
    }
    locationModels.clear();
    auto content = contentSystem->Content();
    if (!content || !content->locations) return;
    for (const auto& [key, location] : *content->locations) {
        const std::string id = location.id.value_or("");
        // This may run before Load. The unlocked counts are then 0, and a location with a known
        // unlock level counts as open, until Load calls OnLevelChanged.
        locationModels.push_back(std::make_shared<Model::LocationModel>(
            id, GetLuresUnlocked(id), GetLuresTotal(id), GetWeaponTraitsUnlocked(id), GetWeaponTraitsTotal(id),
            GetUnlockLevel(id), IsLocationLocked(id)));
    }
}

// Can come before or after the content load: with no models yet, the level pass has nothing to do
// and the models are later built with this player.
void MetagameLocationSystem::Load(std::shared_ptr<Model::IPlayerModel> model) {
    playerModel = std::move(model);
    if (!playerModel) return;
    std::weak_ptr<MetagameLocationSystem> weak = WeakSelf(this);
    playerModel->PlayerLevel()->AddUpdateListener([weak](const int&) {
        if (auto self = weak.lock()) self->OnLevelChanged();
    });
    playerModel->EquippedLure()->AddUpdateListener([weak](const Model::IPlayerModel::LurePtr& lure) {
        if (auto self = weak.lock()) self->OnEquippedLureChanged(lure);
    });
    // Both handlers are run by hand so that the state fits the new player at once, without waiting
    // for an update.
    OnLevelChanged();
    OnEquippedLureChanged(playerModel->EquippedLure()->Value());
}

// A new level can open a location, and a locked one reports no unlocked lures or traits, so the
// counts are redone along with the lock. Totals and unlock levels come from content alone and stay
// as built.
void MetagameLocationSystem::OnLevelChanged() {
    for (const auto& location : locationModels) {
        const std::string& id = location->Identifier();
        location->SetUnlockedLureAmount(GetLuresUnlocked(id));
        location->SetUnlockedWeaponTraitAmount(GetWeaponTraitsUnlocked(id));
        location->SetIsLocked(IsLocationLocked(id));
    }
}

void MetagameLocationSystem::OnWeaponTraitUnlocked() {
    for (const auto& location : locationModels)
        location->SetUnlockedWeaponTraitAmount(GetWeaponTraitsUnlocked(location->Identifier()));
}

// A lure without a known location also replaces the stored id, so the previous lure's location
// does not linger.
void MetagameLocationSystem::OnEquippedLureChanged(const Model::IPlayerModel::LurePtr& lure) {
    std::string lureId;
    if (lure && lure->Id() && lure->Id()->Value()) lureId = *lure->Id()->Value();
    const auto location = contentSystem ? contentSystem->GetPreyLocationIdentifier(lureId) : std::nullopt;
    equippedLocationId = location.value_or("");
}

bool MetagameLocationSystem::IsStartingLocation(const std::string& identifier) const {
    if (!contentSystem) return false;
    const auto starting = contentSystem->GetStartingLocation();
    return starting && *starting == identifier;
}

// A 0 from here does not mean that the location is open. If content gives -1, this returns 0 while
// IsLocationLocked, which reads the raw level, returns true.
int MetagameLocationSystem::GetUnlockLevel(const std::string& identifier) const {
    if (!contentSystem || IsStartingLocation(identifier)) return 0;
    const int level = contentSystem->GetLocationUnlockLevel(identifier);
    return level < 0 ? 0 : level;
}

bool MetagameLocationSystem::IsLocationLocked(const std::string& identifier) const {
    // Tested first so that the starting location is open whatever unlock level the content gives
    // for it.
    if (IsStartingLocation(identifier)) return false;
    const int level = contentSystem ? contentSystem->GetLocationUnlockLevel(identifier) : -1;
    // A negative level means that no level opens the location. A missing content system is treated
    // the same way.
    if (level < 0) return true;
    if (!playerModel || !playerModel->PlayerLevel()) return false;
    // The unlock level itself is enough: with a level of 5, a player at 4 is locked out and one at
    // 5 is not.
    return playerModel->PlayerLevel()->Value() < level;
}

int MetagameLocationSystem::GetLuresTotal(const std::string& identifier) const {
    return contentSystem ? static_cast<int>(contentSystem->GetPreyContentModelsByLocation(identifier).size()) : 0;
}

// Adds up the traits of the location's weapons, owned or not. Weapons with 3 traits, no trait list
// and 2 traits give 5.
int MetagameLocationSystem::GetWeaponTraitsTotal(const std::string& identifier) const {
    if (!contentSystem) return 0;
    int total = 0;
    for (const auto& weapon : contentSystem->GetWeaponContentModelsByLocation(identifier))
        if (weapon && weapon->traits) total += static_cast<int>(weapon->traits->size());
    return total;
}

std::vector<IContentSystem::Shared<Content::Model::Animals::PreyContentModel>>
MetagameLocationSystem::GetUnlockedPreyContentModelsByLocation(const std::string& identifier) const {
    std::vector<IContentSystem::Shared<Content::Model::Animals::PreyContentModel>> found;
    if (!playerModel || !contentSystem) return found;
    const bool locked = IsLocationLocked(identifier);
    // A copy of the map, so a change to the player's lures cannot disturb the loop.
    const auto lures = playerModel->Lures()->Value();
    for (const auto& [id, lure] : lures) {
        // Holding an entry is not enough: a lure still at level 0 does not count as unlocked.
        if (!lure || lure->Level()->Value() < 1) continue;
        auto prey = contentSystem->GetPreyContentModel(id);
        if (prey && prey->locationId == identifier && !locked) found.push_back(std::move(prey));
    }
    return found;
}

int MetagameLocationSystem::GetLuresUnlocked(const std::string& identifier) const {
    return static_cast<int>(GetUnlockedPreyContentModelsByLocation(identifier).size());
}

// Empty for a locked location, even if the player already owns weapons there. Otherwise only owned
// weapons contribute, each with the traits unlocked on it.
std::vector<IContentSystem::Shared<Content::Model::Weapons::WeaponTraitContentModel>>
MetagameLocationSystem::GetUnlockedWeaponTraitContentModelsByLocation(const std::string& identifier) const {
    std::vector<IContentSystem::Shared<Content::Model::Weapons::WeaponTraitContentModel>> found;
    if (!playerModel || !contentSystem || IsLocationLocked(identifier)) return found;
    for (const auto& weapon : contentSystem->GetWeaponContentModelsByLocation(identifier)) {
        if (!weapon || !weapon->id) continue;
        const auto owned = playerModel->GetWeaponModel(*weapon->id);
        if (!owned) continue;
        for (const auto& traitId : owned->GetUnlockedTraits())
            found.push_back(contentSystem->GetWeaponTraitContentModel(*weapon->id, traitId));
    }
    return found;
}

int MetagameLocationSystem::GetWeaponTraitsUnlocked(const std::string& identifier) const {
    return static_cast<int>(GetUnlockedWeaponTraitContentModelsByLocation(identifier).size());
}

// Returns the shared model that the handlers keep updating, not a snapshot. Until the content has
// loaded the list is empty, so every identifier throws.
std::shared_ptr<Model::LocationModel> MetagameLocationSystem::GetLocationModel(const std::string& identifier) const {
    for (const auto& location : locationModels)
        if (location->Identifier() == identifier) return location;
    std::string message = "There is no location model '";
    message += identifier;
    message += "'.";
    throw Engine::KeyNotFoundException(message);
}

// Throws like GetLocationModel when no model carries the equipped location's id.
std::shared_ptr<Model::LocationModel> MetagameLocationSystem::GetEquippedLocationModel() const {
    return GetLocationModel(equippedLocationId);
}

// Unlike the unlocked prey list, this includes lures at level 0 and lures of locked locations.
// Without a player it is empty.
std::vector<std::shared_ptr<ILureModel>>
MetagameLocationSystem::GetLocationLureModels(const std::string& identifier) const {
    std::vector<std::shared_ptr<ILureModel>> found;
    if (!playerModel) return found;
    const auto lures = playerModel->Lures()->Value();
    for (const auto& [id, lure] : lures)
        if (lure && LocationContainsLure(identifier, id)) found.push_back(lure);
    return found;
}

// Decided by content alone, whether or not the player owns the lure; a lure with no known location
// belongs to none.
bool MetagameLocationSystem::LocationContainsLure(const std::string& locationIdentifier,
                                                  const std::string& lureIdentifier) const {
    if (!contentSystem) return false;
    const auto location = contentSystem->GetPreyLocationIdentifier(lureIdentifier);
    return location && *location == locationIdentifier;
}

} // namespace Tarsk::Systems
