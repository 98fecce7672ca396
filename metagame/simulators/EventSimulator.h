#pragma once
// A scene member of the server simulator that runs events without the backend's event service: it
// keeps its authored events in step with the content's event definitions at every content load, puts
// them into the sign-in reply, answers the event requests, and from the frame after a load announces
// each event once for its start and once for its end while those lie ahead.
//
// The sign-in reply carries the times stored with the scene (content is loaded after the sign-in);
// the announcements hand the event system the countdowns set at the load. Seconds sent are rounded
// half to even; "now" is the real time since start-up.
#include <optional>
#include <string>
#include <vector>

#include "metagame/simulators/BaseServerSimulator.h"

namespace Tarsk::Code::Metagame {

class EventSimulator : public Systems::BaseServerSimulator {
public:
    struct EventTask {
        std::string id;
        int completions = 0;
        bool claimed = false;
        std::optional<std::string> drawnLocation;
        std::optional<std::string> drawnPrey;
        std::optional<std::string> drawnTask;
        int limit = 0;
        int streak = 0;
        int streakLimit = 5;
    };

    struct EventTier {
        std::string id;
        bool claimed = false;
        bool locked = false;
        std::vector<EventTask> tasks;
    };

    struct Event {
        std::string id;
        // Seconds from the content load; negative: no end.
        float timeToEnd = -1;
        float endTime = 0;
        // Negative: not set.
        float timeToEndVisibility = -1;
        float endVisibilityTime = 0;
        // Negative: no start.
        float timeToStart = -1;
        float startTime = 0;
        float priority = 0;
        std::vector<EventTier> tiers;
        RankingInfo ranking;
        bool startSent = false;
        bool endSent = false;
    };

    EventSimulator();

    // Authored in the scene; changed in place, never replaced.
    std::vector<Event> events;

    void UnclaimAllTasks();

    ENGINE_DECLARE_FIELDS(EventSimulator)

protected:
    void ModifyContent(Content::Model::ContentModel& content) override;
    void Update() override;

private:
    using EventContent = Content::Model::Events::EventContentModel;
    using TierContent = Content::Model::Events::EventTierContentModel;

    void ModifyEventBasedOnContent(Event& evt, const EventContent& content);
    void ModifyTierBasedOnContent(EventTier& tier, const TierContent& content);
    void ModifyLoginReply(const google::protobuf::Message* request, ::LoginReply& reply);
    bool ModifyEventEnded(const google::protobuf::Message* request, ::EventEndInfo& reply);
    bool ModifyEventStarted(const google::protobuf::Message* request, ::NewEventStartedInfo& reply);
    std::unique_ptr<::GetEventsReply> SimulateGetEventsRequest(const ::GetEventsRequest& request);
    std::unique_ptr<::GetEventRankingReply> SimulateGetEventRankingRequest(const ::GetEventRankingRequest& request);
    std::unique_ptr<::ClaimEventTaskReply> SimulateClaimEventTaskRequest(const ::ClaimEventTaskRequest& request);
    std::unique_ptr<::ClaimEventRankingReply>
    SimulateClaimEventRankingRequest(const ::ClaimEventRankingRequest& request);
    std::vector<::EventInfo> GetAllEvents() const;
    static ::EventInfo ConvertToProto(const Event& evt);
    static ::EventInfo_EventTierInfo ConvertToProto(const EventTier& tier);
    static ::EventInfo_EventTaskInfo ConvertToProto(const EventTask& task);

    // The frame of the last content load: its announcements wait for the next frame.
    int loadFrame = -1;
};

} // namespace Tarsk::Code::Metagame
