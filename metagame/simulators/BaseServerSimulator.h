#pragma once
// A simulator that is a scene component: enabled, it joins the nearest simulator collection on its
// own object or above (none: it stays alone); disabled, it leaves it. Rewards it makes get ids from
// one process-wide counter, and it answers the claims of its own rewards.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/content/ContentModel.h"
#include "messages/messages.pb.h"
#include "metagame/simulators/IServerSimulator.h"
#include "metagame/simulators/SimulatorData.h"

namespace Tarsk::Systems {

class BaseServerSimulator : public Engine::Behaviour, public IServerSimulator {
public:
    using Data = Detail::SimulatorData;

    struct PlayerInfo {
        // Process-wide; every construction takes the next id.
        static inline std::int64_t lastId = 100000;
        std::int64_t id;
        std::string name;
        int level = 0;

        PlayerInfo() : id(lastId++) {}
        explicit PlayerInfo(std::string name) : id(lastId++), name(std::move(name)) {}
        ::PlayerPublicInfo ToProto() const;
    };

    struct PlayerRankingEntry {
        PlayerInfo entry;
        std::int64_t rank = 0;
        double score = 0;
        ::PlayerRankingEntryInfo ToProto() const;
    };

    struct RankingInfo {
        int topCount = 0;
        int neighboursTop = 0;
        int myRank = 0;
        double myScore = 0;
        std::vector<PlayerRankingEntry> top;
        std::vector<PlayerRankingEntry> neighbours;

        // Fills the lists that are empty; lists with entries stay as they are.
        void Generate();
        ::PlayerRankingPosition ToProto(const ::PlayerPublicInfo& me) const;
    };

    // Process-wide, like PlayerInfo::lastId.
    static inline std::int64_t nextRewardId = 100000;
    // Test use: both counters back to 100000.
    static void ResetCountersForTests();

    ~BaseServerSimulator() override;

    Engine::Event<google::protobuf::Message&>& asynchronousMessage() override { return asyncMessage; }
    // Context; active and enabled, it edits loaded content; then Register (entries are appended).
    void SetupContext(const std::shared_ptr<IContext>& context) override;
    using IServerSimulator::SimulateResponse;
    std::unique_ptr<google::protobuf::Message> SimulateResponse(const google::protobuf::Message& request,
                                                                const google::protobuf::Descriptor* replyType) override;
    // Every accepting entry runs; the AND of their results (true with none).
    bool ModifyResponse(const google::protobuf::Message* request, google::protobuf::Message& response) override;

    std::shared_ptr<IContext> Context() const { return context.lock(); }

    void SendAsynchronousMessage(google::protobuf::Message& message);
    ::GrantedItemPackInfo CreateReward();
    ::GrantedItemPackInfo CreateCurrencyReward(int hc, int sc);
    PlayerInfo GetCurrentPlayerPublicInfo();
    std::unique_ptr<::ClaimGrantedItemPackReply> ClaimReward(const ::ClaimGrantedItemPackRequest& request);

    const std::vector<Data>& SimulateEntries() const { return entries.simulateResponse; }
    const std::vector<Data>& ModifyEntries() const { return entries.modifyResponse; }
    const std::vector<std::int64_t>& CreatedRewards() const { return createdRewards; }

    ENGINE_DECLARE_FIELDS(BaseServerSimulator)

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Register();
    virtual void ModifyContent(Content::Model::ContentModel& content);

    template <class TReq, class TResp, class F> void RegisterResponseSimulate(F simulate) {
        entries.RegisterSimulate<TReq, TResp>(std::move(simulate));
    }
    // modify takes (const Message* request, TResp&) and returns nothing or bool.
    template <class TResp, class F> void RegisterResponseModify(F modify) {
        entries.RegisterModify<TResp>(std::move(modify));
    }
    template <class TReq, class TResp, class F> void RegisterResponseModifyFor(F modify) {
        entries.RegisterModifyFor<TReq, TResp>(std::move(modify));
    }

private:
    void OnContentRead(Content::Model::ContentModel& content) { ModifyContent(content); }
    void AddContentModifier();
    void RemoveContentModifier();

    Engine::Event<google::protobuf::Message&> asyncMessage;
    Detail::SimulatorEntries entries;
    std::vector<std::int64_t> createdRewards;
    std::weak_ptr<IContext> context;
    // The collection joined at the last enable.
    Engine::Ref<IServerSimulatorCollection> collection;
    bool modifying = false;
};

} // namespace Tarsk::Systems
