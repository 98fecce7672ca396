/*
 * Plays a server simulator whose replies depend on the reply type alone, not on the content of the
 * request. A test fills `answers` beforehand, reads `modified` and `setups` afterwards, and uses
 * Inject to raise a message that no request asked for.
 */
#pragma once
// A simulator that records every ModifyResponse call and answers the requests the test scripted.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "metagame/simulators/IServerSimulator.h"

namespace Tarsk::Testing {

class RecordingSimulator : public Systems::IServerSimulator {
public:
    // "(request type or none, reply type)" per call.
    std::vector<std::string> modified;
    // Answers by reply type.
    std::map<const google::protobuf::Descriptor*, std::function<std::unique_ptr<google::protobuf::Message>()>> answers;
    int setups = 0;

    Engine::Event<google::protobuf::Message&>& asynchronousMessage() override { return event; }
    void SetupContext(const std::shared_ptr<IContext>&) override { ++setups; }
    std::unique_ptr<google::protobuf::Message> SimulateResponse(const google::protobuf::Message&,
                                                                const google::protobuf::Descriptor* replyType) override {
        // Keys are compared as pointers, which works because a generated message type has a single
        // descriptor, the one its descriptor() returns.
        auto found = answers.find(replyType);
        // Null means that nothing was scripted. Otherwise the factory runs again for each request,
        // so the caller owns a message of its own.
        return found == answers.end() ? nullptr : found->second();
    }
    bool ModifyResponse(const google::protobuf::Message* request, google::protobuf::Message& response) override {
        // A null request gives, for a login reply, "(none, LoginReply)".
        std::string entry = "(";
        entry += request ? request->GetDescriptor()->full_name() : std::string("none");
        entry += ", ";
        entry += response.GetDescriptor()->full_name();
        entry += ")";
        modified.push_back(entry);
        // Returns true in each case, although the response is left unchanged.
        return true;
    }
    void Inject(google::protobuf::Message& message) { event.Invoke(message); }

private:
    Engine::Event<google::protobuf::Message&> event;
};

} // namespace Tarsk::Testing
