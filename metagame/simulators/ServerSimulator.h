#pragma once
// A simulator that is a plain object (the event simulator system adds one): it joins a collection
// through Subscribe and leaves through Unsubscribe.
#include <memory>

#include "game/content/ContentModel.h"
#include "metagame/simulators/IServerSimulator.h"
#include "metagame/simulators/SimulatorData.h"

namespace Tarsk::Systems {

class ServerSimulator : public IServerSimulator {
public:
    using Data = Detail::SimulatorData;

    ServerSimulator() = default;
    ~ServerSimulator() override;

    Engine::Event<google::protobuf::Message&>& asynchronousMessage() override { return asyncMessage; }
    // Context, then Register (entries are appended each time).
    void SetupContext(const std::shared_ptr<IContext>& context) override;
    using IServerSimulator::SimulateResponse;
    std::unique_ptr<google::protobuf::Message> SimulateResponse(const google::protobuf::Message& request,
                                                                const google::protobuf::Descriptor* replyType) override;
    // Only the first accepting entry runs; always true.
    bool ModifyResponse(const google::protobuf::Message* request, google::protobuf::Message& response) override;

    std::shared_ptr<IContext> Context() const { return context.lock(); }

    // Joins the collection (when present) and, with a context, edits loaded content.
    void Subscribe(IServerSimulatorCollection* collection);
    void Unsubscribe(IServerSimulatorCollection* collection);
    void SendAsynchronousMessage(google::protobuf::Message& message);
    void RegisterSimulateRewardClaim();

    const std::vector<Data>& SimulateEntries() const { return entries.simulateResponse; }
    const std::vector<Data>& ModifyEntries() const { return entries.modifyResponse; }

protected:
    virtual void Register() {}
    virtual void ModifyContent(Content::Model::ContentModel& content);

    template <class TReq, class TResp, class F> void RegisterResponseSimulate(F simulate) {
        entries.RegisterSimulate<TReq, TResp>(std::move(simulate));
    }
    // modify takes (const Message* request, TResp&) and returns nothing.
    template <class TResp, class F> void RegisterResponseModify(F modify) {
        static_assert(std::is_void_v<std::invoke_result_t<F&, const google::protobuf::Message*, TResp&>>,
                      "a ServerSimulator modifier returns nothing");
        entries.RegisterModify<TResp>(std::move(modify));
    }
    template <class TReq, class TResp, class F> void RegisterResponseModifyFor(F modify) {
        static_assert(std::is_void_v<std::invoke_result_t<F&, const TReq*, TResp&>>,
                      "a ServerSimulator modifier returns nothing");
        entries.RegisterModifyFor<TReq, TResp>(std::move(modify));
    }

private:
    void OnContentRead(Content::Model::ContentModel& content) { ModifyContent(content); }
    void AddContentModifier();
    void RemoveContentModifier();

    Engine::Event<google::protobuf::Message&> asyncMessage;
    Detail::SimulatorEntries entries;
    std::weak_ptr<IContext> context;
    bool modifying = false;
};

} // namespace Tarsk::Systems
