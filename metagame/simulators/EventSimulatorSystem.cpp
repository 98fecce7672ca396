/*
 * Turns debug commands into notices shaped like the backend's. InitImpl registers the commands and
 * joins a private simulator to the root; a command then fills a protobuf message and raises it
 * through that simulator's asynchronous event, except for the one that moves an end time in the
 * local model. The tier and event commands fan out into CompleteTask, so finishing a whole event
 * is a series of single task notices. Commands that send need InitImpl to have run.
 */
#include "metagame/simulators/EventSimulatorSystem.h"

#include <algorithm>
#include <chrono>
#include <typeindex>

#include "engine/app/WallClock.h"
#include "engine/base/Exceptions.h"
#include "game/debug/DebugCommands.h"

namespace Tarsk::Systems {

namespace {

// The function-local static runs the lambda once per process, so a second system instance does not
// register the commands again.
void RegisterDebugCommands() {
    static const bool registered = [] {
        const auto key = std::type_index(typeid(EventSimulatorSystem));
        const auto plain = DebugCommandParameter::Plain();
        const std::vector<DebugParameterType> ids{DebugParameterType::EventId};
        // The method string repeats a name from DeclareFields, and the number is that method's
        // parameter count: 4 for CompleteTask, which takes event, instance, tier and task. Change
        // the three places together.
        auto add = [&](const char* command, const char* description, const char* method, int parameters) {
            DebugCommandRegistry::Register(DebugCommandRegistry::Instance<EventSimulatorSystem>(
                command, description, method, key, true, ids,
                std::vector<DebugCommandParameter>(static_cast<std::size_t>(parameters), plain)));
        };
        add("sim_start_event", "simulates event start", "StartEvent", 2);
        add("sim_end_event", "simulates event end", "EndEvent", 2);
        add("sim_end_event_in", "simulates event end in s", "EndEventIn", 3);
        add("sim_complete_task", "simulates task completion", "CompleteTask", 4);
        add("sim_advance_task", "simulates task advancement", "AdvanceTask", 4);
        add("sim_complete_tier", "simulates tier completion", "CompleteTier", 3);
        add("sim_complete_event", "simulates event completion", "CompleteEvent", 2);
        return true;
    }();
    (void)registered;
}

} // namespace

// Only the id and instance id are filled in; listeners see defaults for the rest of the event.
void EventSimulatorSystem::EventSimulator::SendStartEvent(const std::string& eventId, int instanceId) {
    ::NewEventStartedInfo info;
    info.mutable_event()->set_id(eventId);
    info.mutable_event()->set_event_instance_id(instanceId);
    SendAsynchronousMessage(info);
}

void EventSimulatorSystem::EventSimulator::SendEndEvent(const std::string& eventId, int instanceId) {
    ::EventEndInfo info;
    info.set_event_id(eventId);
    info.set_event_instance_id(instanceId);
    SendAsynchronousMessage(info);
}

// completions is the new total, not an increment: a task going from 2 to 3 is sent as 3.
void EventSimulatorSystem::EventSimulator::SendTaskCompletions(const std::string& eventId, int instanceId,
                                                               const std::string& tierId, const std::string& taskId,
                                                               int completions) {
    ::EventTaskUpdateInfo info;
    info.set_event_id(eventId);
    info.set_event_instance_id(instanceId);
    info.set_tier_id(tierId);
    info.set_task_id(taskId);
    info.set_completions(completions);
    SendAsynchronousMessage(info);
}

void EventSimulatorSystem::DeclareFields(Engine::FieldList<EventSimulatorSystem>& f) {
    f.Method("StartEvent", &EventSimulatorSystem::StartEvent);
    f.Method("EndEvent", &EventSimulatorSystem::EndEvent);
    f.Method("EndEventIn", &EventSimulatorSystem::EndEventIn);
    f.Method("CompleteTask", &EventSimulatorSystem::CompleteTask);
    f.Method("AdvanceTask", &EventSimulatorSystem::AdvanceTask);
    f.Method("CompleteTier", &EventSimulatorSystem::CompleteTier);
    f.Method("CompleteEvent", &EventSimulatorSystem::CompleteEvent);
}

EventSimulatorSystem::EventSimulatorSystem(std::shared_ptr<EventSystem> eventSystem,
                                           std::shared_ptr<ComplexServerSimulator> serverSimulator)
    : eventSystem(std::move(eventSystem)), serverSimulator(std::move(serverSimulator)) {}

// A root of another type casts to null. The simulator is still created at InitImpl and the
// commands still run, but no collection is joined.
EventSimulatorSystem::EventSimulatorSystem(std::shared_ptr<EventSystem> eventSystem,
                                           const std::shared_ptr<IServerSimulator>& root)
    : EventSimulatorSystem(std::move(eventSystem), std::dynamic_pointer_cast<ComplexServerSimulator>(root)) {}

// eventSim is empty when InitImpl never ran. The shared pointer held here keeps the root alive
// until the simulator has left it.
EventSimulatorSystem::~EventSimulatorSystem() {
    // The root keeps plain pointers to its members.
    if (eventSim) eventSim->Unsubscribe(serverSimulator.get());
}

Engine::Task<> EventSimulatorSystem::InitImpl() {
    RegisterDebugCommands();
    eventSim = std::make_unique<EventSimulator>();
    // Must precede Subscribe, which hooks content loading only when a context is already set.
    eventSim->SetupContext(Context());
    eventSim->Subscribe(serverSimulator.get());
    co_return;
}

// Turns a command issued before InitImpl into an exception instead of a null dereference.
EventSimulatorSystem::EventSimulator& EventSimulatorSystem::Sim() const {
    if (!eventSim) throw Engine::NullReferenceException("EventSimulatorSystem: set-up has not run");
    return *eventSim;
}

// A missing event system raises the same exception as an unknown event, so callers may use
// eventSystem unchecked once this has returned.
EventSystem::EventPtr EventSimulatorSystem::KnownEvent(const std::string& eventId, int instanceId) const {
    auto event = eventSystem ? eventSystem->GetEvent(eventId, instanceId) : nullptr;
    if (!event) {
        std::string message = "The given key '";
        message += EventModel::GetId(eventId, instanceId);
        message += "' was not present in the dictionary.";
        throw Engine::KeyNotFoundException(message);
    }
    return event;
}

// Sends without a lookup, so the event need not be known to the event system.
void EventSimulatorSystem::StartEvent(std::string eventId, int instanceId) { Sim().SendStartEvent(eventId, instanceId); }

void EventSimulatorSystem::EndEvent(std::string eventId, int instanceId) { Sim().SendEndEvent(eventId, instanceId); }

void EventSimulatorSystem::EndEventIn(std::string eventId, int instanceId, float seconds) {
    auto event = eventSystem ? eventSystem->GetEvent(eventId, instanceId) : nullptr;
    if (!event) return;
    // The cast drops any fraction finer than the clock's tick. An input of 30 puts the end half a
    // minute from now; a negative one puts it in the past.
    const auto offset = std::chrono::duration_cast<Engine::WallClock::Instant::duration>(
        std::chrono::duration<double>(static_cast<double>(seconds)));
    event->SetActiveEndTimestamp(Engine::WallClock::LocalNow() + offset);
}

void EventSimulatorSystem::CompleteTask(std::string eventId, int instanceId, std::string tierId, std::string taskId) {
    auto event = KnownEvent(eventId, instanceId);
    auto task = eventSystem->GetEventTask(event->Id(), tierId, taskId);
    // Sending the limit as the total completes the task in one notice. A task that is not found
    // still produces a notice, with 0 completions.
    Sim().SendTaskCompletions(eventId, instanceId, tierId, taskId, task ? task->Limit : 0);
}

void EventSimulatorSystem::AdvanceTask(std::string eventId, int instanceId, std::string tierId, std::string taskId) {
    auto event = KnownEvent(eventId, instanceId);
    auto task = eventSystem->GetEventTask(event->Id(), tierId, taskId);
    // Capped at the limit: progress 4 of 5 sends 5, and progress 5 of 5 sends min(6, 5), again 5.
    // For a task that is not found this gives min(1, 0), so 0.
    const int next = task ? task->Progress + 1 : 1;
    const int limit = task ? task->Limit : 0;
    Sim().SendTaskCompletions(eventId, instanceId, tierId, taskId, std::min(next, limit));
}

// An unknown event throws, while an unknown tier is silently skipped.
void EventSimulatorSystem::CompleteTier(std::string eventId, int instanceId, std::string tierId) {
    auto event = KnownEvent(eventId, instanceId);
    auto tier = EventSystem::GetEventTier(event, tierId);
    if (!tier) return;
    // A copy: the notices change the model as they are delivered.
    std::vector<std::string> taskIds;
    for (const auto& task : tier->Tasks())
        if (task) taskIds.push_back(task->Id());
    // CompleteTask looks the task up again by id, so each limit is read after the earlier notices
    // have been handled.
    for (const auto& taskId : taskIds)
        CompleteTask(eventId, instanceId, tierId, taskId);
}

void EventSimulatorSystem::CompleteEvent(std::string eventId, int instanceId) {
    auto event = KnownEvent(eventId, instanceId);
    // Ids are collected first for the same reason as in CompleteTier. Two tiers of three tasks
    // give six notices, sent tier by tier.
    std::vector<std::string> tierIds;
    for (const auto& tier : event->Tiers())
        if (tier) tierIds.push_back(tier->Id());
    for (const auto& tierId : tierIds)
        CompleteTier(eventId, instanceId, tierId);
}

} // namespace Tarsk::Systems
