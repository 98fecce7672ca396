#pragma once
// The client's model of the backend's timed events: built and updated from the sign-in reply, events
// replies and notices, aged by the model's own clock, refreshed when a deadline passes, and reported
// to the screens through signals dispatched inside the step that causes them. Tiers and tasks move by
// progress notices and claims; the backend owns every locked and claimed flag.
//
// Requests are sent without waiting: a failed one changes nothing and goes to the unobserved
// failures. Handlers, the SecondPassed listener and the claims' continuations hold the system weakly.
// While an events request sent by the once-a-second walk is unanswered, later seconds send none.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/repeated_ptr_field.h>

#include "game/content/EventContentModel.h"
#include "game/content/IContentSystem.h"
#include "game/context/IContext.h"
#include "game/context/SecondPassed.h"
#include "game/context/System.h"
#include "game/player/IPlayerSystem.h"
#include "game/rewards/IRewardSystem.h"
#include "messages/messages.pb.h"
#include "metagame/connection/IConnectionSystem.h"
#include "metagame/systems/events/EventSignals.h"
#include "metagame/systems/events/EventsModel.h"

namespace Tarsk::Systems {

class EventSystem : public System {
public:
    using EventPtr = std::shared_ptr<EventModel>;
    using TierPtr = std::shared_ptr<EventTierModel>;
    using TaskPtr = std::shared_ptr<EventTaskModel>;
    using EventContent = Content::Model::Events::EventContentModel;
    using TierContent = Content::Model::Events::EventTierContentModel;
    using TaskContent = Content::Model::Events::Tasks::EventTaskContentModel;
    using TierReward = Content::Model::Events::EventTierRewardContentModel;
    using Condition = Content::Model::Events::EventConditionContentModel;
    using ConditionType = Content::Model::Events::EventConditionType;
    using Conditions = std::vector<std::shared_ptr<const Condition>>;
    using EventInfos = google::protobuf::RepeatedPtrField<::EventInfo>;
    using RequirementCheck = std::function<bool(const Condition&, const std::shared_ptr<IContext>&)>;
    using RankingRows = std::vector<::PlayerRankingEntryInfo>;

    // The ranking screen's lists: the top rows, the rows around the player, and the player's row.
    class FullEventRankingInfo {
    public:
        FullEventRankingInfo() = default;
        FullEventRankingInfo(RankingRows top, RankingRows viewport, ::PlayerRankingEntryInfo player)
            : top(std::move(top)), viewport(std::move(viewport)), player(std::move(player)) {}
        const RankingRows& Top() const { return top; }
        const RankingRows& Viewport() const { return viewport; }
        const ::PlayerRankingEntryInfo& Player() const { return player; }

    private:
        RankingRows top;
        RankingRows viewport;
        ::PlayerRankingEntryInfo player;
    };

    // The collaborators left out are taken from the context at set-up.
    EventSystem();
    explicit EventSystem(std::shared_ptr<EventsModel> eventsModel);
    EventSystem(std::shared_ptr<EventsModel> eventsModel, std::shared_ptr<IContentSystem> contentSystem,
                std::shared_ptr<IConnectionSystem> connectionSystem, std::shared_ptr<IPlayerSystem> playerSystem,
                std::shared_ptr<IRewardSystem> rewardSystem, std::shared_ptr<SecondPassed> secondPassed,
                std::shared_ptr<EventsUpdated> eventsUpdated, std::shared_ptr<EventChanged> eventChanged,
                std::shared_ptr<EventStarted> eventStarted, std::shared_ptr<EventCompleted> eventCompleted,
                std::shared_ptr<EventEnded> eventEnded, std::shared_ptr<EventTierAdded> eventTierAdded,
                std::shared_ptr<EventTierChanged> eventTierChanged,
                std::shared_ptr<EventTierClaimed> eventTierClaimed,
                std::shared_ptr<EventTierCompleted> eventTierCompleted,
                std::shared_ptr<EventTaskProgressChanged> eventTaskProgressChanged,
                std::shared_ptr<EventTaskClaimed> eventTaskClaimed,
                std::shared_ptr<EventTaskCompleted> eventTaskCompleted,
                std::shared_ptr<EventLeaderboardClaimed> eventLeaderboardClaimed);

    // Loading and updating.
    void Load(const EventInfos& events);
    void Update(const EventInfos& events);
    void UpdateEvent(const ::EventInfo& eventInfo);
    // Nothing when either is absent.
    void UpdateEvent(const EventPtr& eventModel, const ::EventInfo* eventInfo);
    // None when the identifier is already in the model.
    EventPtr AddEvent(const ::EventInfo& eventInfo);
    EventPtr AddEvent(EventPtr eventModel);
    void RefreshEvents();
    // Sends nothing for an event that is not in the model.
    void RefreshEvent(const std::string& eventId);

    // Backend messages (an absent message is ignored) and the once-a-second walk.
    void OnEventsReply(const ::GetEventsReply* reply);
    void OnEventStarted(const ::NewEventStartedInfo* info);
    void OnEventEnded(const ::EventEndInfo* info);
    void OnEventTaskChanged(const ::EventTaskUpdateInfo* info);
    void OnSecondPassed();

    // Events.
    const std::vector<EventPtr>& Events() const { return eventsModel->Events; }
    EventPtr GetEvent(const std::string& identifier) const;
    EventPtr GetEvent(const std::string& contentId, std::int32_t instanceId) const;
    std::int32_t GetEventIndex(const std::string& identifier) const;
    std::int32_t GetEventIndex(const std::string& contentId, std::int32_t instanceId) const;
    std::string GetEventContentId(const std::string& eventId) const;
    std::shared_ptr<const EventContent> GetEventContentModel(const std::string& eventId) const;
    bool HasRankingContent(const EventPtr& eventModel) const;

    // Art: the asset names, "" when the model, the entry or its name is missing.
    std::string GetListIconAssetName(const std::string& eventId) const;
    static std::string GetListIconAssetName(const EventContent* contentModel);
    std::string GetMainscreenIconAssetName(const std::string& eventId) const;
    static std::string GetMainscreenIconAssetName(const EventContent* contentModel);
    std::string GetBackgroundIconAssetName(const std::string& eventId) const;
    static std::string GetBackgroundIconAssetName(const EventContent* contentModel);
    std::string GetRewardBannerAssetName(const std::string& eventId) const;
    static std::string GetRewardBannerAssetName(const EventContent* contentModel);
    std::string GetTaskIconAssetName(const std::string& eventId, const std::string& tierId,
                                     const std::string& identifier) const;
    static std::string GetTaskIconAssetName(const TaskContent* taskContentModel);

    // Ordering and counting of the valid events.
    std::vector<EventPtr> GetEventsByPriority() const;
    std::vector<EventPtr> GetActiveEvents() const;
    EventPtr GetTopEvent() const;
    EventPtr GetTopUnlockedEvent() const;
    std::int32_t GetUnlockedEventsCount() const;
    std::int32_t GetEventCount() const;

    // Tier and task look-ups.
    TierPtr GetEventTier(const std::string& eventIdentifier, const std::string& tierIdentifier) const;
    static TierPtr GetEventTier(const EventPtr& eventModel, const std::string& identifier);
    TaskPtr GetEventTask(const std::string& eventIdentifier, const std::string& tierIdentifier,
                         const std::string& taskIdentifier) const;
    static TaskPtr GetEventTask(const TierPtr& tierModel, const std::string& identifier);
    std::string GetTierContentId(const std::string& eventId, const std::string& tierId) const;
    std::shared_ptr<const TierContent> GetTierContentModel(const std::string& eventId, const std::string& tierId) const;
    static std::shared_ptr<const TierContent> GetTierContentModel(const std::shared_ptr<const EventContent>& contentModel,
                                                                  const std::string& tierContentId);
    std::shared_ptr<const TaskContent> GetTaskContentModel(const std::string& eventId, const std::string& tierId,
                                                           const std::string& taskId) const;
    static std::shared_ptr<const TaskContent> GetTaskContentModel(const std::shared_ptr<const TierContent>& tierContent,
                                                                  const std::string& identifier);
    std::shared_ptr<const TierReward> GetTierRewards(const std::string& eventId, const std::string& tierId) const;
    static std::shared_ptr<const TierReward> GetTierRewards(const std::shared_ptr<const EventContent>& contentModel,
                                                            const std::string& tierContentId);
    std::int32_t GetTierIndex(const std::string& eventId, const std::string& tierId) const;

    // Counts and progress.
    static std::int32_t GetTotalTierCount(const EventPtr& eventModel);
    static std::int32_t GetCompletedTierCount(const EventPtr& eventModel);
    static std::int32_t GetClaimedTierCount(const EventPtr& eventModel);
    static float GetTierProgress(const TierPtr& tierModel);
    static float GetCurrentTierProgress(const EventPtr& eventModel);
    static float GetNextTierProgress(const EventPtr& eventModel, const TierPtr& tierModel);
    static float GetPreviousTierProgress(const EventPtr& eventModel, const TierPtr& tierModel);
    static bool NextTierExists(const EventPtr& eventModel, const TierPtr& tierModel);
    TierPtr GetCurrentEventTier(const std::string& eventId) const;
    static TierPtr GetCurrentEventTier(const EventPtr& eventModel);
    std::int32_t GetTaskProgress(const std::string& eventId, const std::string& tierId, const std::string& taskId) const;
    std::int32_t GetTaskLimit(const std::string& eventId, const std::string& tierId, const std::string& taskId) const;
    float GetTaskProgressNormalized(const std::string& eventId, const std::string& tierId,
                                    const std::string& taskId) const;
    float GetTaskPoints(const std::string& eventId, const std::string& tierId, const std::string& taskId) const;
    float GetTierPoints(const std::string& eventId, const std::string& tierId) const;
    std::int32_t GetEventScore(const std::string& eventId) const;

    // Claimability.
    static bool IsTierClaimable(const TierPtr& tierModel);
    bool IsTierClaimable(const std::string& eventId, const std::string& tierId) const;
    bool IsTaskClaimable(const std::string& eventId, const std::string& tierId, const std::string& taskId) const;
    std::int32_t GetClaimableTaskCount(const TierPtr& tierModel, const std::string& eventId) const;
    std::int32_t GetClaimableTaskCount() const;
    static std::int32_t GetClaimableTierCount(const EventPtr& eventModel);
    std::int32_t GetClaimableItemCount(const EventPtr& eventModel) const;
    std::int32_t GetClaimableItemCount() const;

    // Claims return at once; the exchange runs on. An event not in the model sends nothing.
    void ClaimTier(const std::string& eventId, const std::string& tierId);
    void ClaimTask(const std::string& eventId, const std::string& tierId, const std::string& taskId);

    // Rankings. Each call requests the ranking afresh; a failed request fails the call. The lists hold
    // copies of the reply's rows and keep the player's own row (or the fake entry) in view.
    // ArgumentException through the task for an event that is not in the model.
    Engine::Task<::GetEventRankingReply> RequestEventRanking(const std::string& eventId);
    // Empty, without a request, for a size below 1.
    Engine::Task<RankingRows> GetShortEventRankingProgress(std::string eventId, std::int32_t leaderboardSize);
    Engine::Task<RankingRows> GetShortEventRankingEnded(std::string eventId, std::int32_t leaderboardSize);
    Engine::Task<FullEventRankingInfo> GetFullEventRanking(std::string eventId, std::int32_t topMaxPlayers,
                                                           std::int32_t viewportMaxPlayers);
    // The player's row for a player without a rank: the largest rank, score 0.
    ::PlayerRankingEntryInfo GetFakePlayerEntry() const;
    // Rank ascending; on equal rank the player's own row first.
    std::int32_t SortPlayers(const ::PlayerRankingEntryInfo& entryA, const ::PlayerRankingEntryInfo& entryB) const;
    // Marks the ranking claimed and tells the screens at once; the reply's reward is registered and
    // shown. A failed request puts the flag back and tells the screens again. Nothing for an event
    // that is not in the model.
    void ClaimLeaderboard(const std::string& eventId);

    // Tiers and tasks from the backend's records.
    void UpdateTier(const EventPtr& eventModel, const TierPtr& tierModel, const ::EventInfo_EventTierInfo* info);
    void UpdateTask(const EventPtr& eventModel, const TierPtr& tierModel, const TaskPtr& taskModel,
                    const ::EventInfo_EventTaskInfo& info);
    void UpdateTaskProgress(const EventPtr& eventModel, const TierPtr& tierModel, const TaskPtr& taskModel,
                            std::int32_t progress);

    // Requirements.
    bool IsAllRequirementsAreMet(const Conditions* requirements) const;
    bool IsRequirementMet(const Condition& requirementModel) const;
    static bool CheckLureLevel(const Condition& condition, const std::shared_ptr<IContext>& context);
    static bool CheckClanMember(const Condition& condition, const std::shared_ptr<IContext>& context);
    static bool CheckPlayerLevel(const Condition& condition, const std::shared_ptr<IContext>& context);
    static bool CheckWeaponLevel(const Condition& condition, const std::shared_ptr<IContext>& context);

protected:
    Engine::Task<> InitImpl() override;

private:
    static TierPtr BuildTier(const ::EventInfo_EventTierInfo& info);
    std::int32_t ClaimableTaskCount(const EventModel& event, const EventTierModel& tier) const;
    std::shared_ptr<const EventContent> ContentFor(const EventModel& event) const;
    IConnectionSystem& Connection() const;
    void ApplyTierClaim(const ::ClaimEventTierRequest& request, const ::ClaimEventTierReply& reply);
    void ApplyTaskClaim(const ::ClaimEventTaskRequest& request);
    void SecondRefreshEnded() { secondRefreshInFlight = false; }

    static Engine::Task<> RefreshEventAsync(std::weak_ptr<EventSystem> weak,
                                            std::shared_ptr<IConnectionSystem> connection,
                                            ::GetEventInfoRequest request);
    static Engine::Task<> SecondRefreshAsync(std::weak_ptr<EventSystem> weak,
                                             std::shared_ptr<IConnectionSystem> connection);
    static Engine::Task<> ClaimTierAsync(std::weak_ptr<EventSystem> weak, std::shared_ptr<IConnectionSystem> connection,
                                         ::ClaimEventTierRequest request);
    static Engine::Task<> ClaimLeaderboardAsync(std::weak_ptr<EventSystem> weak,
                                                Engine::Task<::ClaimEventRankingReply> sending, std::string eventId,
                                                bool claimedBefore);
    void ApplyLeaderboardClaim(const ::ClaimEventRankingReply& reply);
    void RevertLeaderboardClaim(const std::string& eventId, bool claimedBefore);
    std::int64_t PlayerId() const;
    bool IsPlayer(const ::PlayerRankingEntryInfo& entry) const { return entry.entry().player_id() == PlayerId(); }
    void SortRows(RankingRows& rows) const;
    // The short lists of the event details screen: one request, then the progress or the ended list.
    Engine::Task<RankingRows> ShortEventRanking(std::string eventId, std::int32_t leaderboardSize, bool ended);
    static Engine::Task<> ClaimTaskAsync(std::weak_ptr<EventSystem> weak, std::shared_ptr<IConnectionSystem> connection,
                                         ::ClaimEventTaskRequest request);

    std::map<ConditionType, RequirementCheck> checkRequirementsByType;
    std::shared_ptr<EventsModel> eventsModel;
    std::shared_ptr<IContentSystem> contentSystem;
    std::shared_ptr<IConnectionSystem> connectionSystem;
    std::shared_ptr<IPlayerSystem> playerSystem;
    std::shared_ptr<IRewardSystem> rewardSystem;
    std::shared_ptr<SecondPassed> secondPassed;
    std::shared_ptr<EventsUpdated> eventsUpdated;
    std::shared_ptr<EventChanged> eventChanged;
    std::shared_ptr<EventStarted> eventStarted;
    std::shared_ptr<EventCompleted> eventCompleted;
    std::shared_ptr<EventEnded> eventEnded;
    std::shared_ptr<EventTierAdded> eventTierAdded;
    std::shared_ptr<EventTierChanged> eventTierChanged;
    std::shared_ptr<EventTierClaimed> eventTierClaimed;
    std::shared_ptr<EventTierCompleted> eventTierCompleted;
    std::shared_ptr<EventTaskProgressChanged> eventTaskProgressChanged;
    std::shared_ptr<EventTaskClaimed> eventTaskClaimed;
    std::shared_ptr<EventTaskCompleted> eventTaskCompleted;
    std::shared_ptr<EventLeaderboardClaimed> eventLeaderboardClaimed;
    // An events request of the once-a-second walk is unanswered.
    bool secondRefreshInFlight = false;
};

} // namespace Tarsk::Systems
