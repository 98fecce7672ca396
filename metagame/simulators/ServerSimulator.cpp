/*
 * Implements a simulator as a table of handlers plus a hook into content loading. SetupContext
 * stores the context and lets the subclass register its handlers; Subscribe then joins a
 * collection and adds the hook, and Unsubscribe undoes both. Requests and replies are matched
 * against the table, while injected messages leave through the event.
 */
#include "metagame/simulators/ServerSimulator.h"

#include "game/content/IContentSystem.h"
#include "game/context/IContext.h"
#include "messages/messages.pb.h"

namespace Tarsk::Systems {

ServerSimulator::~ServerSimulator() {
    // The hook points at this object, so it must go first. The collection is not left here; that
    // takes Unsubscribe.
    if (modifying) RemoveContentModifier();
}

void ServerSimulator::SetupContext(const std::shared_ptr<IContext>& value) {
    context = value;
    Register();
}

std::unique_ptr<google::protobuf::Message>
ServerSimulator::SimulateResponse(const google::protobuf::Message& request, const google::protobuf::Descriptor* replyType) {
    return entries.Simulate(request, replyType);
}

bool ServerSimulator::ModifyResponse(const google::protobuf::Message* request, google::protobuf::Message& response) {
    for (const auto& entry : entries.modifyResponse) {
        if (!entry.AcceptModify(request, response)) continue;
        entry.modify(request, response);
        break;
    }
    return true;
}

void ServerSimulator::ModifyContent(Content::Model::ContentModel&) {}

void ServerSimulator::Subscribe(IServerSimulatorCollection* collection) {
    if (collection) collection->AddSimulator(this);
    // Without a prior SetupContext the hook is skipped, and a later SetupContext does not add it.
    if (Context()) AddContentModifier();
}

void ServerSimulator::Unsubscribe(IServerSimulatorCollection* collection) {
    if (collection) collection->RemoveSimulator(this);
    if (Context()) RemoveContentModifier();
}

void ServerSimulator::SendAsynchronousMessage(google::protobuf::Message& message) { asyncMessage.Invoke(message); }

void ServerSimulator::RegisterSimulateRewardClaim() {
    RegisterResponseSimulate<ClaimGrantedItemPackRequest, ClaimGrantedItemPackReply>(
        [](const ClaimGrantedItemPackRequest&) { return std::make_unique<ClaimGrantedItemPackReply>(); });
}

void ServerSimulator::AddContentModifier() {
    auto owner = Context();
    auto content = owner ? owner->Get<IContentSystem>() : nullptr;
    if (!content) return;
    content->AddContentModifier(IContentSystem::ContentModifier(this, &ServerSimulator::OnContentRead));
    modifying = true;
}

void ServerSimulator::RemoveContentModifier() {
    auto owner = Context();
    auto content = owner ? owner->Get<IContentSystem>() : nullptr;
    // Built from the same object and method as the added modifier, which is how the two are
    // matched.
    if (content) content->RemoveContentModifier(IContentSystem::ContentModifier(this, &ServerSimulator::OnContentRead));
    modifying = false;
}

} // namespace Tarsk::Systems
