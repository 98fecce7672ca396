#pragma once
// One spot (lane end) a rushing prey can hold. While rented, its links lock tags on neighbouring
// spots; the channel system frees every spot at the start of each assignment.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/content/PreyTags.h"

namespace Tarsk::Controllers {

class ChannelController : public Engine::Behaviour {
public:
    using PreyTags = Content::Model::Animals::PreyTags;

    struct ChannelLink {
        // Renting prey that share a tag with this lock the connector.
        PreyTags source{};
        PreyTags toLock{};
        Engine::Ref<ChannelController> connector;
        ENGINE_DECLARE_FIELDS(ChannelLink)
    };

    PreyTags tags{};
    Engine::Ref<Engine::Transform> cachedPlacement;
    bool isAttackSpot = false;
    std::vector<ChannelLink> links;

    bool IsAttackSpot() const { return isAttackSpot; }
    bool IsRented() const { return isRented; }
    Engine::Vector3 Position() const { return Placement()->position(); }
    Engine::Vector3 Forward() const { return Placement()->forward(); }
    // The spot's tags with every locked bit cleared.
    PreyTags Tags() const;
    const std::vector<PreyTags>& Locked() const { return locked; }
    // Free and carrying every bit of tags.
    bool IsAvailable(PreyTags tags) const;
    void Occupy(PreyTags preyTags);
    // Unlocks by the spot's own tags (a rented spot carries all of its prey's, so at least what
    // Occupy locked is undone).
    void Free();
    void Lock(PreyTags value) { locked.push_back(value); }
    // Room for this many locks, so locking allocates nothing while they fit.
    void ReserveLocks(std::size_t count) { locked.reserve(count); }
    // Removes one equal entry, if any.
    void Unlock(PreyTags value);
    void Reset();

    ENGINE_DECLARE_FIELDS(ChannelController)

private:
    Engine::Ref<Engine::Transform> Placement() const { return cachedPlacement ? cachedPlacement : transform(); }

    bool isRented = false;
    std::vector<PreyTags> locked;
};

} // namespace Tarsk::Controllers
