#pragma once
// A server simulator: answers chosen requests on the device, adjusts replies before listeners see
// them and injects messages as if the backend had sent them. Main thread only; nothing here blocks.
#include <memory>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "engine/base/Event.h"
#include "engine/base/Exceptions.h"

namespace Tarsk {
class IContext;
}

namespace Tarsk::Systems {

class IServerSimulator {
public:
    virtual ~IServerSimulator() = default;

    // Injected messages; the sender owns the message during the synchronous delivery.
    virtual Engine::Event<google::protobuf::Message&>& asynchronousMessage() = 0;
    virtual void SetupContext(const std::shared_ptr<IContext>& context) = 0;
    // A reply of the given type to the request, or none when this simulator does not answer it.
    virtual std::unique_ptr<google::protobuf::Message>
    SimulateResponse(const google::protobuf::Message& request, const google::protobuf::Descriptor* replyType) = 0;
    // May change the response in place; request is none for permanent listeners.
    virtual bool ModifyResponse(const google::protobuf::Message* request, google::protobuf::Message& response) = 0;

    // The typed form: a reply of another type than T is InvalidCastException.
    template <class T> std::unique_ptr<T> SimulateResponse(const google::protobuf::Message& request) {
        std::unique_ptr<google::protobuf::Message> reply = SimulateResponse(request, T::descriptor());
        if (!reply) return nullptr;
        if (reply->GetDescriptor() != T::descriptor()) throw Engine::InvalidCastException();
        return std::unique_ptr<T>(static_cast<T*>(reply.release()));
    }
};

class IServerSimulatorCollection {
public:
    virtual ~IServerSimulatorCollection() = default;
    virtual void AddSimulator(IServerSimulator* simulator) = 0;
    virtual void RemoveSimulator(IServerSimulator* simulator) = 0;
};

// The stand-in used outside development builds: declines every request, changes nothing and never
// raises its event.
class InertServerSimulator : public IServerSimulator {
public:
    Engine::Event<google::protobuf::Message&>& asynchronousMessage() override { return event; }
    void SetupContext(const std::shared_ptr<IContext>&) override {}
    std::unique_ptr<google::protobuf::Message> SimulateResponse(const google::protobuf::Message&,
                                                                const google::protobuf::Descriptor*) override {
        return nullptr;
    }
    bool ModifyResponse(const google::protobuf::Message*, google::protobuf::Message&) override { return true; }

private:
    Engine::Event<google::protobuf::Message&> event;
};

} // namespace Tarsk::Systems
