/*
 * Plays the event part of the server from a list of configured events. When content is read,
 * ModifyContent fits that list to it: entries the content does not know are dropped, missing tiers
 * and tasks are added, and relative times become points on the real-time clock. Replies are then
 * converted from the list on demand, so a task claimed in one request shows as claimed in the next
 * event list. Update raises messages of its own through the base class, using the sent flags to
 * avoid repeats.
 */
#include "metagame/simulators/EventSimulator.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace Tarsk::Code::Metagame {

namespace {

float Now() { return Engine::Time::realtimeSinceStartup(); }

// Counts from the present moment, so the same event gives a smaller number each time it is
// converted: a time of 160 gives 60 at 100 and 30 at 130. It turns negative once the time has
// passed.
std::int32_t SecondsUntil(float time) { return Engine::Mathf::RoundToInt(time - Now()); }

} // namespace

// The entries are added here and not in Register, because Register runs at every SetupContext and
// would append them again. The base's Register still runs then and adds the claim of granted
// rewards.
EventSimulator::EventSimulator() {
    RegisterResponseModify<::LoginReply>(
        [this](const google::protobuf::Message* request, ::LoginReply& reply) { ModifyLoginReply(request, reply); });
    RegisterResponseModify<::NewEventStartedInfo>(
        [this](const google::protobuf::Message* request, ::NewEventStartedInfo& reply) {
            return ModifyEventStarted(request, reply);
        });
    RegisterResponseModify<::EventEndInfo>([this](const google::protobuf::Message* request, ::EventEndInfo& reply) {
        return ModifyEventEnded(request, reply);
    });
    RegisterResponseSimulate<::GetEventsRequest, ::GetEventsReply>(
        [this](const ::GetEventsRequest& request) { return SimulateGetEventsRequest(request); });
    RegisterResponseSimulate<::GetEventRankingRequest, ::GetEventRankingReply>(
        [this](const ::GetEventRankingRequest& request) { return SimulateGetEventRankingRequest(request); });
    RegisterResponseSimulate<::ClaimEventTaskRequest, ::ClaimEventTaskReply>(
        [this](const ::ClaimEventTaskRequest& request) { return SimulateClaimEventTaskRequest(request); });
    RegisterResponseSimulate<::ClaimEventRankingRequest, ::ClaimEventRankingReply>(
        [this](const ::ClaimEventRankingRequest& request) { return SimulateClaimEventRankingRequest(request); });
}

// Called through the base's content modifier each time content is read. The times are then counted
// anew from that moment, while the claimed flags of tasks that stay are kept.
void EventSimulator::ModifyContent(Content::Model::ContentModel& content) {
    // Remembered so that Update does nothing in the frame of the load.
    loadFrame = Engine::Time::frameCount();
    auto has = [&](const std::string& id) { return content.events && content.events->contains(id); };
    // Must come before the loop below, whose at() would throw for an unknown id. Content without
    // an events table removes all events, so the loop has none to visit and does not touch the
    // missing table.
    std::erase_if(events, [&](const Event& evt) { return !has(evt.id); });
    for (auto& evt : events)
        ModifyEventBasedOnContent(evt, content.events->at(evt.id));
}

// Turns one event's relative times into clock times, then matches its tiers to the content's.
void EventSimulator::ModifyEventBasedOnContent(Event& evt, const EventContent& content) {
    const float now = Now();
    // A negative duration means no end time: the end counts as already sent and Update passes over
    // it. With timeToEnd 60 at clock 100, endTime is 160.
    if (evt.timeToEnd >= 0)
        evt.endTime = now + evt.timeToEnd;
    else
        evt.endSent = true;
    if (evt.timeToEndVisibility >= 0) evt.endVisibilityTime = now + evt.timeToEndVisibility;
    // The same rule for the start. startSent is never set back here, so an event already announced
    // is not announced again after another load.
    if (evt.timeToStart >= 0)
        evt.startTime = now + evt.timeToStart;
    else
        evt.startSent = true;
    // Fills only empty ranking lists, so configured rows and those of an earlier load stay.
    evt.ranking.Generate();
    // Stands in for a missing tier list, so that case runs through the same steps and ends with no
    // tiers. It is static because tiers may refer to it.
    static const std::vector<TierContent> none;
    const auto& tiers = content.tiers ? *content.tiers : none;
    // A content tier without an id equals no string, so it keeps no tier alive; the loop below
    // skips it as well.
    std::erase_if(evt.tiers, [&](const EventTier& tier) {
        return std::none_of(tiers.begin(), tiers.end(), [&](const TierContent& c) { return c.id == tier.id; });
    });
    for (const auto& tierContent : tiers) {
        if (!tierContent.id) continue;
        auto found = std::find_if(evt.tiers.begin(), evt.tiers.end(),
                                  [&](const EventTier& tier) { return tier.id == *tierContent.id; });
        if (found == evt.tiers.end()) {
            EventTier added;
            added.id = *tierContent.id;
            evt.tiers.push_back(std::move(added));
            // Adding to the vector may move its elements and makes found invalid, so it is taken
            // again from the new end.
            found = evt.tiers.end() - 1;
        }
        // Runs for old and new tiers alike, so a tier just added gets its tasks in the same pass.
        ModifyTierBasedOnContent(*found, tierContent);
    }
}

void EventSimulator::ModifyTierBasedOnContent(EventTier& tier, const TierContent& content) {
    // Makes a test for one id. It holds the id by reference and is used up within the same
    // expression, while the id still exists. A null task entry matches nothing.
    auto matches = [](const std::string& id) {
        return [&id](const std::shared_ptr<const Content::Model::Events::Tasks::EventTaskContentModel>& task) {
            return task && task->id == id;
        };
    };
    if (!content.tasks) {
        // No task list in the content means no tasks, so the old ones go.
        tier.tasks.clear();
        return;
    }
    const auto& tasks = *content.tasks;
    std::erase_if(tier.tasks,
                  [&](const EventTask& task) { return std::none_of(tasks.begin(), tasks.end(), matches(task.id)); });
    for (const auto& taskContent : tasks) {
        if (!taskContent || !taskContent->id) continue;
        const std::string& id = *taskContent->id;
        // A task already present is left untouched, which keeps its claimed flag and progress. An
        // id listed twice in the content also adds just one task.
        if (std::any_of(tier.tasks.begin(), tier.tasks.end(), [&](const EventTask& task) { return task.id == id; }))
            continue;
        EventTask added;
        added.id = id;
        added.limit = 5;
        added.streakLimit = 5;
        tier.tasks.push_back(std::move(added));
    }
}

// Drops the events the reply came with, so the client sees only the simulated ones.
void EventSimulator::ModifyLoginReply(const google::protobuf::Message*, ::LoginReply& reply) {
    reply.clear_events();
    for (auto& info : GetAllEvents())
        *reply.add_events() = std::move(info);
}

// Gives false for every such message. ModifyResponse ANDs the results, so its overall result is
// false as well, whatever other entries give.
bool EventSimulator::ModifyEventEnded(const google::protobuf::Message*, ::EventEndInfo&) { return false; }

bool EventSimulator::ModifyEventStarted(const google::protobuf::Message*, ::NewEventStartedInfo&) { return false; }

std::unique_ptr<::GetEventsReply> EventSimulator::SimulateGetEventsRequest(const ::GetEventsRequest&) {
    auto reply = std::make_unique<::GetEventsReply>();
    // The loop keeps the returned list alive and nothing else uses it, so its elements can be
    // moved out.
    for (auto& info : GetAllEvents())
        *reply->add_events() = std::move(info);
    return reply;
}

std::unique_ptr<::GetEventRankingReply>
EventSimulator::SimulateGetEventRankingRequest(const ::GetEventRankingRequest& request) {
    auto found = std::find_if(events.begin(), events.end(), [&](const Event& evt) { return evt.id == request.event_id(); });
    if (found == events.end()) {
        std::string message = "EventSimulator: there is no event ";
        message += request.event_id();
        // An unknown event throws, unlike in the task claim below, since there is no ranking to
        // build a reply from.
        throw Engine::KeyNotFoundException(message);
    }
    auto reply = std::make_unique<::GetEventRankingReply>();
    *reply->mutable_player_position() = found->ranking.ToProto(GetCurrentPlayerPublicInfo().ToProto());
    return reply;
}

// Marks the task found by event, tier and task id. If one of the three is unknown nothing changes,
// and the same empty reply is returned.
std::unique_ptr<::ClaimEventTaskReply>
EventSimulator::SimulateClaimEventTaskRequest(const ::ClaimEventTaskRequest& request) {
    auto evt = std::find_if(events.begin(), events.end(), [&](const Event& e) { return e.id == request.event_id(); });
    if (evt != events.end()) {
        auto tier = std::find_if(evt->tiers.begin(), evt->tiers.end(),
                                 [&](const EventTier& t) { return t.id == request.tier_id(); });
        if (tier != evt->tiers.end()) {
            auto task = std::find_if(tier->tasks.begin(), tier->tasks.end(),
                                     [&](const EventTask& t) { return t.id == request.task_id(); });
            if (task != tier->tasks.end()) task->claimed = true;
        }
    }
    return std::make_unique<::ClaimEventTaskReply>();
}

// The request is not looked at: each call makes a new reward of 100 HC and 50 SC. CreateReward
// records its id, so the base can answer the later claim.
std::unique_ptr<::ClaimEventRankingReply>
EventSimulator::SimulateClaimEventRankingRequest(const ::ClaimEventRankingRequest&) {
    auto reply = std::make_unique<::ClaimEventRankingReply>();
    *reply->mutable_reward() = CreateCurrencyReward(100, 50);
    return reply;
}

// Clears the tasks' flags only; the tiers have a claimed flag of their own, which stays.
void EventSimulator::UnclaimAllTasks() {
    for (auto& evt : events)
        for (auto& tier : evt.tiers)
            for (auto& task : tier.tasks)
                task.claimed = false;
}

std::vector<::EventInfo> EventSimulator::GetAllEvents() const {
    std::vector<::EventInfo> infos;
    infos.reserve(events.size());
    for (const auto& evt : events)
        infos.push_back(ConvertToProto(evt));
    return infos;
}

::EventInfo EventSimulator::ConvertToProto(const Event& evt) {
    ::EventInfo info;
    info.set_id(evt.id);
    info.set_priority(evt.priority);
    // The configured duration decides whether there is an end, and the clock time gives the
    // seconds left. With timeToEnd -1 the field is -1; with 60, set at clock 100 and read at 130,
    // it is 30.
    info.set_ends_in(evt.timeToEnd < 0 ? -1 : SecondsUntil(evt.endTime));
    info.set_starts_in(evt.timeToStart < 0 ? -1 : SecondsUntil(evt.startTime));
    info.set_visible_for(evt.endVisibilityTime < 0 ? -1 : SecondsUntil(evt.endVisibilityTime));
    // Fixed values: the event list carries no real standing, which comes from the ranking request.
    auto* ranking = info.mutable_ranking_info();
    ranking->set_claimed(false);
    ranking->set_has_rewards(false);
    ranking->set_player_score(0);
    ranking->set_player_rank(0);
    for (const auto& tier : evt.tiers)
        *info.add_tiers() = ConvertToProto(tier);
    return info;
}

::EventInfo_EventTierInfo EventSimulator::ConvertToProto(const EventTier& tier) {
    ::EventInfo_EventTierInfo info;
    info.set_id(tier.id);
    info.set_claimed(tier.claimed);
    info.set_locked(tier.locked);
    for (const auto& task : tier.tasks)
        *info.add_tasks() = ConvertToProto(task);
    return info;
}

::EventInfo_EventTaskInfo EventSimulator::ConvertToProto(const EventTask& task) {
    ::EventInfo_EventTaskInfo info;
    info.set_id(task.id);
    info.set_claimed(task.claimed);
    info.set_completions(task.completions);
    info.set_limit(task.limit);
    info.set_streak(task.streak);
    info.set_streak_limit(task.streakLimit);
    // The three drawn values are optional, and one that is not there leaves its field unset, so
    // the reader can tell it from an empty string.
    if (task.drawnLocation) info.set_drawn_location(*task.drawnLocation);
    if (task.drawnPrey) info.set_drawn_prey(*task.drawnPrey);
    if (task.drawnTask) info.set_drawn_task(*task.drawnTask);
    return info;
}

void EventSimulator::Update() {
    if (Engine::Time::frameCount() == loadFrame) return;
    const float now = Now();
    for (auto& evt : events) {
        if (evt.startSent || !(evt.startTime > 0) || evt.startTime < now) continue;
        // Set before sending, so later frames skip this event.
        evt.startSent = true;
        ::NewEventStartedInfo info;
        *info.mutable_event() = ConvertToProto(evt);
        SendAsynchronousMessage(info);
    }
    for (auto& evt : events) {
        if (evt.endSent || !(evt.endTime > 0) || evt.endTime < now) continue;
        evt.endSent = true;
        ::NewEventStartedInfo info;
        *info.mutable_event() = ConvertToProto(evt);
        SendAsynchronousMessage(info);
    }
}

} // namespace Tarsk::Code::Metagame

// The stored fields of EventSimulator's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Metagame::EventSimulator, Systems::BaseServerSimulator)
