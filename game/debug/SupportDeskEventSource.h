#pragma once
// The scene object that receives the support-desk SDK's callbacks (by its name, given at install).
#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace Tarsk::Systems {

class SupportDeskEventSource : public Engine::Behaviour {
public:
    Engine::Event<> OnSessionEnded;
    Engine::Event<> OnSessionBegin;

    // Called by the SDK.
    void ConversationEnded() { OnSessionEnded.Invoke(); }
    void ConversationBegan() { OnSessionBegin.Invoke(); }

    ENGINE_DECLARE_FIELDS(SupportDeskEventSource)
};

} // namespace Tarsk::Systems
