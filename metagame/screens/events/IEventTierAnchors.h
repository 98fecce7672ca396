#pragma once
// What takes the tier cards' markers: the event's progress view of the event details screen, which
// draws its progress bar across the tier strip from the marker of each tier.
#include <string>

#include "engine/scene/Transform.h"

namespace Tarsk::Code::Metagame::States::Events {

class IEventTierAnchors {
public:
    virtual ~IEventTierAnchors() = default;
    virtual void SetTierAnchor(const std::string& eventId, const std::string& tierId,
                               Engine::Ref<Engine::Transform> position) = 0;
};

} // namespace Tarsk::Code::Metagame::States::Events
