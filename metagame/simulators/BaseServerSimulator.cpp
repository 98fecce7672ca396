/*
 * Gives simulators their shared base: tables of reply makers and reply modifiers, reward ids,
 * made-up rankings and a hook into content loading. SetupContext stores the context and calls the
 * virtual Register, which fills the tables that SimulateResponse and ModifyResponse later look
 * through. Enabling and disabling join and leave the collection, and also add and remove the
 * content modifier. That modifier leads to the virtual ModifyContent, where a derived simulator
 * edits what was loaded.
 */
#include "metagame/simulators/BaseServerSimulator.h"

#include <algorithm>

#include "game/content/IContentSystem.h"
#include "game/context/IContext.h"
#include "game/player/IPlayerSystem.h"

namespace Tarsk::Systems {

::PlayerPublicInfo BaseServerSimulator::PlayerInfo::ToProto() const {
    ::PlayerPublicInfo info;
    info.set_player_id(id);
    info.set_level(level);
    info.set_name(name);
    return info;
}

::PlayerRankingEntryInfo BaseServerSimulator::PlayerRankingEntry::ToProto() const {
    ::PlayerRankingEntryInfo info;
    *info.mutable_entry() = entry.ToProto();
    info.set_rank(rank);
    info.set_score(score);
    return info;
}

// Makes placeholder rows only for an empty list, so a second call changes nothing once both lists
// are filled. Each row builds a PlayerInfo and so uses up one id of the process-wide counter.
void BaseServerSimulator::RankingInfo::Generate() {
    if (top.empty()) {
        for (int i = 0; i < topCount; ++i) {
            std::string name = "Top ";
            name += std::to_string(i + 1);
            // Ranks rise from 1 while scores fall from 100000: the third row is "Top 3" with rank
            // 3 and score 99998.
            top.push_back(PlayerRankingEntry{PlayerInfo(name), i + 1, 100000.0 - i});
        }
    }
    if (neighbours.empty()) {
        for (int i = 0; i < topCount; ++i) {
            // The rank starts half of neighboursTop before myRank: with myRank 50 and
            // neighboursTop 5 the first row has rank 48 and the third has rank 50.
            std::string name = "Neighbour ";
            name += std::to_string(i + 1);
            // Integer division truncates toward zero, as the rank formula wants.
            std::int64_t rank = static_cast<std::int64_t>(myRank) + i - neighboursTop / 2;
            neighbours.push_back(PlayerRankingEntry{PlayerInfo(name), rank, 100000.0 - i});
        }
    }
}

::PlayerRankingPosition BaseServerSimulator::RankingInfo::ToProto(const ::PlayerPublicInfo& me) const {
    ::PlayerRankingPosition position;
    for (const auto& entry : top) *position.add_top() = entry.ToProto();
    for (const auto& entry : neighbours) *position.add_neighbours() = entry.ToProto();
    // The caller supplies the player's own public info; only the rank and the score come from this
    // object.
    auto* self = position.mutable_self();
    *self->mutable_entry() = me;
    self->set_rank(myRank);
    self->set_score(myScore);
    return position;
}

// Ids handed out before the reset are handed out again after it, so a simulator kept across the
// reset may hold the same reward ids as a new one.
void BaseServerSimulator::ResetCountersForTests() {
    nextRewardId = 100000;
    PlayerInfo::lastId = 100000;
}

// The modifier is bound to this object, so it has to be taken out before the object goes away.
BaseServerSimulator::~BaseServerSimulator() {
    if (modifying) RemoveContentModifier();
}

void BaseServerSimulator::SetupContext(const std::shared_ptr<IContext>& value) {
    // Stored first, because AddContentModifier and overrides of Register may read it through
    // Context(). A simulator that is not active yet gets its modifier from OnEnable instead.
    context = value;
    if (isActiveAndEnabled()) AddContentModifier();
    Register();
}

std::unique_ptr<google::protobuf::Message>
BaseServerSimulator::SimulateResponse(const google::protobuf::Message& request,
                                      const google::protobuf::Descriptor* replyType) {
    return entries.Simulate(request, replyType);
}

bool BaseServerSimulator::ModifyResponse(const google::protobuf::Message* request, google::protobuf::Message& response) {
    // Starts true and turns false for good at the first entry that gives false; entries that do
    // not accept the message leave it alone.
    bool result = true;
    for (const auto& entry : entries.modifyResponse) {
        if (!entry.AcceptModify(request, response)) continue;
        // Every entry runs, whatever the earlier ones gave.
        result = entry.modify(request, response) && result;
    }
    return result;
}

void BaseServerSimulator::SendAsynchronousMessage(google::protobuf::Message& message) { asyncMessage.Invoke(message); }

::GrantedItemPackInfo BaseServerSimulator::CreateReward() {
    // The counter is shared by all simulators, the list belongs to this one. Two simulators
    // therefore never make the same id between resets, and each can tell its own rewards apart.
    const std::int64_t id = nextRewardId++;
    createdRewards.push_back(id);
    ::GrantedItemPackInfo reward;
    reward.set_id(id);
    reward.set_source(::GrantedItemPackInfo::OTHER);
    return reward;
}

::GrantedItemPackInfo BaseServerSimulator::CreateCurrencyReward(int hc, int sc) {
    ::GrantedItemPackInfo reward = CreateReward();
    // An amount of zero or less adds no row: (999, 0) gives a single HC row, and (0, 0) gives a
    // reward with an id and no currencies.
    if (hc > 0) {
        auto* item = reward.add_currencies();
        item->set_currency(::HC);
        item->set_amount(hc);
    }
    if (sc > 0) {
        auto* item = reward.add_currencies();
        item->set_currency(::SC);
        item->set_amount(sc);
    }
    return reward;
}

BaseServerSimulator::PlayerInfo BaseServerSimulator::GetCurrentPlayerPublicInfo() {
    // Without a context, player system or player, the info keeps its freshly taken id, an empty
    // name and level 0. The id is taken from the counter even when the player's own id then
    // replaces it.
    PlayerInfo info;
    auto owner = Context();
    auto players = owner ? owner->Get<IPlayerSystem>() : nullptr;
    auto player = players ? players->Player() : nullptr;
    if (player) {
        info.level = player->PlayerLevel()->Value();
        info.name = player->Name()->Value().value_or("");
        info.id = player->Id()->Value();
    }
    return info;
}

std::unique_ptr<::ClaimGrantedItemPackReply>
BaseServerSimulator::ClaimReward(const ::ClaimGrantedItemPackRequest& request) {
    // Null means "not mine", which lets a collection ask its next member. The id stays in the
    // list, so a repeated claim is answered too.
    if (std::find(createdRewards.begin(), createdRewards.end(), request.id()) == createdRewards.end()) return nullptr;
    return std::make_unique<::ClaimGrantedItemPackReply>();
}

// The collection found here is remembered, so that OnDisable leaves the same one even if the
// object has moved in the scene meanwhile. Joining may also call SetupContext, when the collection
// already has a context.
void BaseServerSimulator::OnEnable() {
    collection = GetComponentInParent<IServerSimulatorCollection>();
    if (auto found = collection.Lock()) found->AddSimulator(this);
    if (Context()) AddContentModifier();
}

void BaseServerSimulator::OnDisable() {
    if (auto found = collection.Lock()) found->RemoveSimulator(this);
    collection = {};
    if (Context()) RemoveContentModifier();
}

// An override should call this one too, or claims of the rewards it makes go unanswered.
void BaseServerSimulator::Register() {
    RegisterResponseSimulate<::ClaimGrantedItemPackRequest, ::ClaimGrantedItemPackReply>(
        [this](const ::ClaimGrantedItemPackRequest& request) { return ClaimReward(request); });
}

void BaseServerSimulator::ModifyContent(Content::Model::ContentModel&) {}

void BaseServerSimulator::AddContentModifier() {
    auto owner = Context();
    auto content = owner ? owner->Get<IContentSystem>() : nullptr;
    // Without a content system nothing is added and modifying keeps its value, so the destructor
    // does not try to undo an addition that never took place.
    if (!content) return;
    content->AddContentModifier(IContentSystem::ContentModifier(this, &BaseServerSimulator::OnContentRead));
    modifying = true;
}

void BaseServerSimulator::RemoveContentModifier() {
    // The context is held weakly and may be gone by now; then there is nothing to remove from and
    // only the flag is cleared.
    auto owner = Context();
    auto content = owner ? owner->Get<IContentSystem>() : nullptr;
    if (content)
        content->RemoveContentModifier(IContentSystem::ContentModifier(this, &BaseServerSimulator::OnContentRead));
    modifying = false;
}

} // namespace Tarsk::Systems

// The stored fields of BaseServerSimulator's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Systems::BaseServerSimulator, Engine::Behaviour)
