#pragma once
// What every metagame system sees of the backend: typed requests and their replies, permanent
// listeners of a message type, sign-in and the connection state. The virtual slots take the reply
// type's descriptor and type-erased handlers; the templates below are thin typed wrappers. Handlers
// get the message by const reference, valid for the call only.
#include <functional>
#include <memory>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "engine/scene/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/context/ConnectionConfig.h"
#include "game/context/ISystem.h"
#include "messages/messages.pb.h"

namespace Tarsk::Systems {

class IConnectionSystem : public virtual ISystem {
public:
    using ReplyHandler = std::function<void(const google::protobuf::Message&)>;
    using ReplyTask = Engine::Task<std::shared_ptr<const google::protobuf::Message>>;

    // Completes with a copy of the reply; fails with BackendException on an error reply, ends
    // cancelled with the token.
    virtual ReplyTask SendRequestAsync(const google::protobuf::Message& request,
                                       const google::protobuf::Descriptor* replyType,
                                       Engine::CancellationToken cancellationToken) = 0;
    // Sends; with a handler, registers it for the reply (one-shot whatever `once` says).
    virtual void SendRequest(const google::protobuf::Message& request, const google::protobuf::Descriptor* replyType,
                             ReplyHandler onResponse, bool once) = 0;
    // Starts a client for the configuration and signs in; completes with the sign-in reply.
    virtual Engine::Task<::LoginReply> ConnectAsync(Engine::Ref<ConnectionConfig> config) = 0;
    virtual Engine::Ref<ConnectionConfig> Current() const = 0;
    // A handler of every message of the type, for the life of the system (forOnce has no effect).
    virtual void Register(const google::protobuf::Descriptor* type, ReplyHandler responseHandler, bool forOnce) = 0;
    virtual bool Connected() = 0;
    virtual void StartConnectionCheck() = 0;
    virtual void StopConnectionCheck() = 0;

    template <class TReply>
    Engine::Task<TReply> SendRequestAsync(const google::protobuf::Message& request,
                                          Engine::CancellationToken cancellationToken = {}) {
        return Typed<TReply>(SendRequestAsync(request, TReply::descriptor(), cancellationToken));
    }
    template <class TReply>
    void SendRequest(const google::protobuf::Message& request, std::function<void(const TReply&)> onResponse = {},
                     bool once = true) {
        ReplyHandler erased;
        if (onResponse)
            erased = [fn = std::move(onResponse)](const google::protobuf::Message& m) {
                fn(static_cast<const TReply&>(m));
            };
        SendRequest(request, TReply::descriptor(), std::move(erased), once);
    }
    template <class T> void Register(std::function<void(const T&)> responseHandler, bool forOnce = false) {
        Register(
            T::descriptor(),
            [fn = std::move(responseHandler)](const google::protobuf::Message& m) { fn(static_cast<const T&>(m)); },
            forOnce);
    }

private:
    template <class TReply> static Engine::Task<TReply> Typed(ReplyTask erased) {
        std::shared_ptr<const google::protobuf::Message> reply = co_await erased;
        TReply typed;
        typed.CopyFrom(*reply);
        co_return typed;
    }
};

} // namespace Tarsk::Systems
