/*
 * Tracks whether a spot is rented and which tags are locked on it. Occupy sends locks through the
 * links to connected spots and Free takes them back, so renting one spot can make another
 * unavailable.
 */
#include "minigame/location/ChannelController.h"

#include <algorithm>

namespace Tarsk::Controllers {

namespace {
int Bits(ChannelController::PreyTags t) { return static_cast<int>(t); }
} // namespace

ChannelController::PreyTags ChannelController::Tags() const {
    int bits = Bits(tags);
    // Equal locks are stored separately, so bits locked twice return only after two unlocks. With
    // tags 7 and locks 1 and 4, 2 remains.
    for (PreyTags l : locked) bits &= ~Bits(l);
    return static_cast<PreyTags>(bits);
}

bool ChannelController::IsAvailable(PreyTags preyTags) const {
    if (isRented) return false;
    // Prey tags 3 fit a spot with 7 left, but not one with 1 left.
    return (Bits(Tags()) & Bits(preyTags)) == Bits(preyTags);
}

void ChannelController::Occupy(PreyTags preyTags) {
    isRented = true;
    for (const auto& link : links)
        if ((Bits(link.source) & Bits(preyTags)) != 0 && link.connector) link.connector->Lock(link.toLock);
}

void ChannelController::Free() {
    isRented = false;
    for (const auto& link : links)
        if ((Bits(link.source) & Bits(tags)) != 0 && link.connector) link.connector->Unlock(link.toLock);
}

void ChannelController::Unlock(PreyTags value) {
    auto found = std::find(locked.begin(), locked.end(), value);
    if (found != locked.end()) locked.erase(found);
}

void ChannelController::Reset() {
    locked.clear();
    isRented = false;
}

} // namespace Tarsk::Controllers

// The stored fields of ChannelController's types.
ENGINE_DEFINE_FIELDS(::Tarsk::Controllers::ChannelController::ChannelLink, source, toLock, connector)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::ChannelController, Engine::Behaviour, tags, cachedPlacement,
                             isAttackSpot, links)
