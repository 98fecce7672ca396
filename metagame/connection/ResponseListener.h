#pragma once
// The handlers waiting for messages, keyed by message type and request number. A reply reaches the
// one-shot registration of its request and every permanent registration of its type; the simulator
// may adjust the message before each handler sees it, and its injected messages reach the permanent
// registrations. Main thread only; handlers run synchronously inside NotifyReply.
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "engine/base/Event.h"

namespace Tarsk::Systems {
class IServerSimulator;
}

namespace Tarsk::Connection {

class ResponseListener {
public:
    // The message and the seconds of game time since registration (0 for permanent registrations).
    using Handler = std::function<void(google::protobuf::Message&, float)>;
    // The failure path of a waiting caller: an error reply, a failing handler or modifier.
    using FailureHandler = std::function<void(std::exception_ptr)>;

    struct ListenerData {
        bool once = false;
        Handler onResponse;
        float registerTime = 0;
        int serialNumber = -1;
        // A copy of the request the registration belongs to; none for permanent registrations.
        std::shared_ptr<const google::protobuf::Message> request;
        FailureHandler onFailure;
        std::uint64_t id = 0;
        // The message type the registration waits for.
        const google::protobuf::Descriptor* type = nullptr;
    };
    using Registration = std::shared_ptr<ListenerData>;

    explicit ResponseListener(std::shared_ptr<Systems::IServerSimulator> simulator);
    ~ResponseListener();
    ResponseListener(const ResponseListener&) = delete;
    ResponseListener& operator=(const ResponseListener&) = delete;

    // A registration waiting for a request (serialNumber 0 or more) is one-shot whatever `once` says.
    // Returns the registration's id.
    std::uint64_t RegisterResponse(const google::protobuf::Descriptor* type, const google::protobuf::Message* message,
                                   int serialNumber, bool once, Handler onReply, FailureHandler onFailure = {});
    template <class T>
    std::uint64_t RegisterResponse(const google::protobuf::Message* message, int serialNumber, bool once,
                                   Handler onReply) {
        return RegisterResponse(T::descriptor(), message, serialNumber, once, std::move(onReply));
    }

    // Matches are collected before any handler runs: a handler registered during the delivery does
    // not receive this message, and a one-shot handler is already removed when it runs. A failing
    // modifier or handler fails its waiting caller, or is reported to the unobserved failures; the
    // remaining handlers still run.
    void NotifyReply(int serialNumber, google::protobuf::Message& reply);

    // Removes the registrations of the type with the request number and an equal request (or none).
    void UnregisterResponse(const google::protobuf::Descriptor* type, const google::protobuf::Message* message,
                            int serialNumber);
    template <class T>
    void UnregisterResponse(const google::protobuf::Message* message, int serialNumber, bool /*once*/,
                            const Handler& /*onReply*/) {
        UnregisterResponse(T::descriptor(), message, serialNumber);
    }
    void Clear();

    // Removes one registration by id; false when it is gone already.
    bool Remove(std::uint64_t id);
    // Takes out the one-shot registrations waiting for the request under another type than `type`.
    std::vector<Registration> TakeWaitingOtherType(int serialNumber, const google::protobuf::Descriptor* type);
    // Takes out every registration waiting for a request.
    std::vector<Registration> TakeAllWaiting();

    bool HasList(const google::protobuf::Descriptor* type) const { return data.count(type) != 0; }
    std::size_t Count(const google::protobuf::Descriptor* type) const;

private:
    using List = std::vector<Registration>;
    void EraseEmpty(const google::protobuf::Descriptor* type);

    std::unordered_map<const google::protobuf::Descriptor*, List> data;
    std::shared_ptr<Systems::IServerSimulator> simulator;
    Engine::EventHandle subscription = 0;
    std::uint64_t nextId = 1;
    // One match buffer per nesting depth, kept between deliveries (a deque keeps references stable).
    std::deque<List> buffers;
    std::size_t depth = 0;
};

} // namespace Tarsk::Connection
