/*
 * Joins several simulators into one. Members are kept as plain pointers that it does not own, each
 * paired with a subscription to that member's message event, and the two are added and removed
 * together. A request stops at the first member that replies, while a response passes through them
 * all.
 */
#include "metagame/simulators/ComplexServerSimulator.h"

#include <algorithm>

#include "game/context/IContext.h"

namespace Tarsk::Systems {

// Members may live longer than this object, so their events must not keep a handler bound to it.
ComplexServerSimulator::~ComplexServerSimulator() {
    for (IServerSimulator* member : simulators)
        member->asynchronousMessage().Remove(this, &ComplexServerSimulator::OnAsynchronousMessage);
}

void ComplexServerSimulator::SetupContext(const std::shared_ptr<IContext>& value) {
    // Stored before the loop, so a member that joins during it is set up by AddSimulator; the
    // copied list does not hold it, and it is not set up twice here.
    context = value;
    // A copy: a member's set-up may add or remove members.
    std::vector<IServerSimulator*> members = simulators;
    for (IServerSimulator* member : members) member->SetupContext(value);
}

std::unique_ptr<google::protobuf::Message>
ComplexServerSimulator::SimulateResponse(const google::protobuf::Message& request,
                                         const google::protobuf::Descriptor* replyType) {
    // Joining order is the priority: when two members can answer the same request, the one that
    // joined earlier does.
    for (IServerSimulator* member : simulators) {
        std::unique_ptr<google::protobuf::Message> reply = member->SimulateResponse(request, replyType);
        if (reply) return reply;
    }
    return nullptr;
}

bool ComplexServerSimulator::ModifyResponse(const google::protobuf::Message* request,
                                            google::protobuf::Message& response) {
    bool result = true;
    // The member's call stands left of &&, so an earlier false does not skip it.
    for (IServerSimulator* member : simulators) result = member->ModifyResponse(request, response) && result;
    return result;
}

// Null and a member already in the list are ignored, which keeps one subscription per member.
void ComplexServerSimulator::AddSimulator(IServerSimulator* simulator) {
    if (!simulator || std::find(simulators.begin(), simulators.end(), simulator) != simulators.end()) return;
    simulators.push_back(simulator);
    // Subscribed before the set-up, so a message the member sends while being set up is already
    // forwarded. Without a context yet, the set-up waits for SetupContext.
    simulator->asynchronousMessage().Add(this, &ComplexServerSimulator::OnAsynchronousMessage);
    if (auto owner = context.lock()) simulator->SetupContext(owner);
}

void ComplexServerSimulator::RemoveSimulator(IServerSimulator* simulator) {
    auto found = std::find(simulators.begin(), simulators.end(), simulator);
    // Not a member: there is no subscription to undo, so a second removal does nothing.
    if (found == simulators.end()) return;
    simulator->asynchronousMessage().Remove(this, &ComplexServerSimulator::OnAsynchronousMessage);
    simulators.erase(found);
}

void ComplexServerSimulator::OnAsynchronousMessage(google::protobuf::Message& message) { asyncMessage.Invoke(message); }

} // namespace Tarsk::Systems

// The stored fields of ComplexServerSimulator's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Systems::ComplexServerSimulator, Engine::Behaviour)
