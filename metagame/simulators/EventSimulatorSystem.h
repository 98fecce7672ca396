#pragma once
// Development commands that drive the event system as the backend would: a plain simulator joined to
// the root simulator injects event starts, ends and task progress; EndEventIn moves an event's active
// end in the local model only. Without a root simulator the notices reach nobody.
#include <memory>
#include <string>

#include "game/context/System.h"
#include "metagame/simulators/ComplexServerSimulator.h"
#include "metagame/simulators/ServerSimulator.h"
#include "metagame/systems/events/EventSystem.h"

namespace Tarsk::Systems {

class EventSimulatorSystem : public System {
public:
    class EventSimulator : public ServerSimulator {
    public:
        void SendStartEvent(const std::string& eventId, int instanceId);
        void SendEndEvent(const std::string& eventId, int instanceId);
        void SendTaskCompletions(const std::string& eventId, int instanceId, const std::string& tierId,
                                 const std::string& taskId, int completions);
    };

    EventSimulatorSystem(std::shared_ptr<EventSystem> eventSystem, std::shared_ptr<ComplexServerSimulator> serverSimulator);
    // The root joins only when it is a ComplexServerSimulator.
    EventSimulatorSystem(std::shared_ptr<EventSystem> eventSystem, const std::shared_ptr<IServerSimulator>& root);
    ~EventSimulatorSystem() override;

    // KeyNotFoundException for an event the event system does not know (EndEventIn does nothing).
    void StartEvent(std::string eventId, int instanceId);
    void EndEvent(std::string eventId, int instanceId);
    void EndEventIn(std::string eventId, int instanceId, float seconds);
    void CompleteTask(std::string eventId, int instanceId, std::string tierId, std::string taskId);
    void AdvanceTask(std::string eventId, int instanceId, std::string tierId, std::string taskId);
    void CompleteTier(std::string eventId, int instanceId, std::string tierId);
    void CompleteEvent(std::string eventId, int instanceId);

    const std::shared_ptr<ComplexServerSimulator>& ServerSimulatorRoot() const { return serverSimulator; }
    EventSimulator* Simulator() const { return eventSim.get(); }

    ENGINE_DECLARE_FIELDS(EventSimulatorSystem)

protected:
    Engine::Task<> InitImpl() override;

private:
    EventSystem::EventPtr KnownEvent(const std::string& eventId, int instanceId) const;
    EventSimulator& Sim() const;

    std::shared_ptr<EventSystem> eventSystem;
    std::shared_ptr<ComplexServerSimulator> serverSimulator;
    std::unique_ptr<EventSimulator> eventSim;
};

} // namespace Tarsk::Systems
