#pragma once
// The root simulator: a scene component that forwards to its members in joining order and raises
// their injected messages as its own. With no member it answers nothing and changes nothing.
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "metagame/simulators/IServerSimulator.h"

namespace Tarsk::Systems {

class ComplexServerSimulator : public Engine::Behaviour,
                               public IServerSimulator,
                               public IServerSimulatorCollection {
public:
    ~ComplexServerSimulator() override;

    Engine::Event<google::protobuf::Message&>& asynchronousMessage() override { return asyncMessage; }
    void SetupContext(const std::shared_ptr<IContext>& context) override;
    using IServerSimulator::SimulateResponse;
    // The first member's reply that is not none.
    std::unique_ptr<google::protobuf::Message> SimulateResponse(const google::protobuf::Message& request,
                                                                const google::protobuf::Descriptor* replyType) override;
    // Every member runs; the AND of their results (true with none).
    bool ModifyResponse(const google::protobuf::Message* request, google::protobuf::Message& response) override;

    void AddSimulator(IServerSimulator* simulator) override;
    void RemoveSimulator(IServerSimulator* simulator) override;
    void OnAsynchronousMessage(google::protobuf::Message& message);

    const std::vector<IServerSimulator*>& Simulators() const { return simulators; }

    ENGINE_DECLARE_FIELDS(ComplexServerSimulator)

private:
    Engine::Event<google::protobuf::Message&> asyncMessage;
    // Members remove themselves when disabled or destroyed.
    std::vector<IServerSimulator*> simulators;
    std::weak_ptr<IContext> context;
};

} // namespace Tarsk::Systems
