#pragma once
#include "engine/base/Event.h"
#include "game/context/ISystem.h"
#include "game/context/ISystemLifecycle.h"

namespace Tarsk::Systems {

// The player's conversation with customer support.
class ICustomerSupport : public virtual ISystem, public virtual ISystemLifecycle {
public:
    // Raised when a support conversation is over.
    virtual Engine::Event<>& OnFinished() = 0;
    // Opens the support conversation.
    virtual void SubmitFeedback() = 0;
};

} // namespace Tarsk::Systems
