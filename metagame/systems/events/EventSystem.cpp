/*
 * Keeps the list of timed events in step with the backend and answers what screens ask about
 * order, progress, points and claims. Backend messages and claim replies enter through handlers
 * and coroutines, change the shared event, tier and task models, and then raise signals carrying
 * identifiers. InitImpl fills in missing collaborators and registers the handlers, and it needs
 * the object to be owned by a shared_ptr. A per-second tick spots outdated events and asks for a
 * fresh list. Requirement checks come from a table keyed by condition type.
 */
#include "metagame/systems/events/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "game/player/EventCount.h"
#include "game/rewards/RewardModel.h"

namespace Tarsk::Systems {

namespace {

namespace Events = Content::Model::Events;

// Tolerates a missing signal, so a system built without a context, where the signal pointers stay
// null, can still update its models silently.
template <class TSignal, class... TArgs> void Raise(const std::shared_ptr<TSignal>& signal, const TArgs&... args) {
    if (signal) signal->Dispatch(args...);
}

std::string AssetName(const std::optional<Content::Model::AssetBundleEntry>& entry) {
    return entry ? entry->assetName : std::string();
}

// Used for the log line of an unknown requirement. The scan goes over the name table by numeric
// value; a value with no entry comes back as its number, so the log still tells which one arrived.
std::string ConditionTypeName(Events::EventConditionType type) {
    for (const auto& entry : Utils::ContentEnum<Events::EventConditionType>::names)
        if (entry.value == static_cast<int>(type)) return std::string(entry.name);
    return std::to_string(static_cast<int>(type));
}

// Null when the context, the player system or the player is missing. A non-null result therefore
// also proves that the context is non-null, which CheckLureLevel relies on.
std::shared_ptr<Model::IPlayerModel> PlayerOf(const std::shared_ptr<IContext>& context) {
    auto players = context ? context->Get<IPlayerSystem>() : nullptr;
    return players ? players->Player() : nullptr;
}

// Ordering keys of the screens, false before true, then the lower value first.
struct OrderKey {
    bool settled;
    bool inactive;
    float priority;
    std::int32_t activeTimeRemaining;
    // The tuple holds references to the members, so it must not outlive the key; the comparator
    // uses it within one expression. Field order is the sort order: a later field counts only when
    // the earlier ones are equal.
    auto Tie() const { return std::tie(settled, inactive, priority, activeTimeRemaining); }
};

// Strict ordering for picking a single top event: active before inactive, then the lower priority
// number, then the shorter remaining time. An active event of priority 5 beats an inactive one of
// priority 1, because false compares less than true.
bool TopBefore(const EventModel& a, const EventModel& b) {
    const auto ka = std::make_tuple(!a.IsActive(), a.Priority(), a.ActiveTimeRemaining());
    const auto kb = std::make_tuple(!b.IsActive(), b.Priority(), b.ActiveTimeRemaining());
    return ka < kb;
}

} // namespace

EventSystem::EventSystem() : EventSystem(std::make_shared<EventsModel>()) {}

EventSystem::EventSystem(std::shared_ptr<EventsModel> eventsModel)
    : EventSystem(std::move(eventsModel), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {}

// A null model is replaced by an empty one, so the other methods can dereference eventsModel
// untested. The parameters carry the names of the members and hide them in the constructor body,
// where they are already moved from; code added there has to write this-> to reach such a member.
EventSystem::EventSystem(std::shared_ptr<EventsModel> eventsModel, std::shared_ptr<IContentSystem> contentSystem,
                         std::shared_ptr<IConnectionSystem> connectionSystem,
                         std::shared_ptr<IPlayerSystem> playerSystem, std::shared_ptr<IRewardSystem> rewardSystem,
                         std::shared_ptr<SecondPassed> secondPassed, std::shared_ptr<EventsUpdated> eventsUpdated,
                         std::shared_ptr<EventChanged> eventChanged, std::shared_ptr<EventStarted> eventStarted,
                         std::shared_ptr<EventCompleted> eventCompleted, std::shared_ptr<EventEnded> eventEnded,
                         std::shared_ptr<EventTierAdded> eventTierAdded,
                         std::shared_ptr<EventTierChanged> eventTierChanged,
                         std::shared_ptr<EventTierClaimed> eventTierClaimed,
                         std::shared_ptr<EventTierCompleted> eventTierCompleted,
                         std::shared_ptr<EventTaskProgressChanged> eventTaskProgressChanged,
                         std::shared_ptr<EventTaskClaimed> eventTaskClaimed,
                         std::shared_ptr<EventTaskCompleted> eventTaskCompleted,
                         std::shared_ptr<EventLeaderboardClaimed> eventLeaderboardClaimed)
    : eventsModel(eventsModel ? std::move(eventsModel) : std::make_shared<EventsModel>()),
      contentSystem(std::move(contentSystem)), connectionSystem(std::move(connectionSystem)),
      playerSystem(std::move(playerSystem)), rewardSystem(std::move(rewardSystem)),
      secondPassed(std::move(secondPassed)), eventsUpdated(std::move(eventsUpdated)),
      eventChanged(std::move(eventChanged)), eventStarted(std::move(eventStarted)),
      eventCompleted(std::move(eventCompleted)), eventEnded(std::move(eventEnded)),
      eventTierAdded(std::move(eventTierAdded)), eventTierChanged(std::move(eventTierChanged)),
      eventTierClaimed(std::move(eventTierClaimed)), eventTierCompleted(std::move(eventTierCompleted)),
      eventTaskProgressChanged(std::move(eventTaskProgressChanged)), eventTaskClaimed(std::move(eventTaskClaimed)),
      eventTaskCompleted(std::move(eventTaskCompleted)), eventLeaderboardClaimed(std::move(eventLeaderboardClaimed)) {
    // The checks are called with just a condition and a context, without an instance. A new
    // condition type needs an entry here, otherwise IsRequirementMet logs it and answers false.
    checkRequirementsByType = {
        {ConditionType::LURE_LEVEL, &EventSystem::CheckLureLevel},
        {ConditionType::CLAN_MEMBER, &EventSystem::CheckClanMember},
        {ConditionType::PLAYER_LEVEL, &EventSystem::CheckPlayerLevel},
        {ConditionType::WEAPON_LEVEL, &EventSystem::CheckWeaponLevel},
    };
}

// Fills in what the constructor was not given, then subscribes. Pointers passed in by the caller
// win over the context, which lets a set-up supply its own collaborators.
Engine::Task<> EventSystem::InitImpl() {
    if (auto context = Context()) {
        if (!contentSystem) contentSystem = context->Get<IContentSystem>();
        if (!connectionSystem) connectionSystem = context->Get<IConnectionSystem>();
        if (!playerSystem) playerSystem = context->Get<IPlayerSystem>();
        if (!rewardSystem) rewardSystem = context->Get<IRewardSystem>();
        auto& signals = context->Signals();
        if (!secondPassed) secondPassed = signals.Get<SecondPassed>();
        if (!eventsUpdated) eventsUpdated = signals.Get<EventsUpdated>();
        if (!eventChanged) eventChanged = signals.Get<EventChanged>();
        if (!eventStarted) eventStarted = signals.Get<EventStarted>();
        if (!eventCompleted) eventCompleted = signals.Get<EventCompleted>();
        if (!eventEnded) eventEnded = signals.Get<EventEnded>();
        if (!eventTierAdded) eventTierAdded = signals.Get<EventTierAdded>();
        if (!eventTierChanged) eventTierChanged = signals.Get<EventTierChanged>();
        if (!eventTierClaimed) eventTierClaimed = signals.Get<EventTierClaimed>();
        if (!eventTierCompleted) eventTierCompleted = signals.Get<EventTierCompleted>();
        if (!eventTaskProgressChanged) eventTaskProgressChanged = signals.Get<EventTaskProgressChanged>();
        if (!eventTaskClaimed) eventTaskClaimed = signals.Get<EventTaskClaimed>();
        if (!eventTaskCompleted) eventTaskCompleted = signals.Get<EventTaskCompleted>();
        if (!eventLeaderboardClaimed) eventLeaderboardClaimed = signals.Get<EventLeaderboardClaimed>();
    }
    // The handlers capture a weak pointer, so the connection and the clock do not keep this system
    // alive, and a message that arrives after its end does nothing. shared_from_this throws when
    // no shared_ptr owns the object, so InitImpl cannot run on a stack instance.
    std::weak_ptr<EventSystem> weak = std::static_pointer_cast<EventSystem>(shared_from_this());
    auto& connection = Connection();
    connection.Register<::GetEventsReply>([weak](const ::GetEventsReply& reply) {
        if (auto self = weak.lock()) self->OnEventsReply(&reply);
    });
    connection.Register<::NewEventStartedInfo>([weak](const ::NewEventStartedInfo& info) {
        if (auto self = weak.lock()) self->OnEventStarted(&info);
    });
    connection.Register<::EventEndInfo>([weak](const ::EventEndInfo& info) {
        if (auto self = weak.lock()) self->OnEventEnded(&info);
    });
    connection.Register<::EventTaskUpdateInfo>([weak](const ::EventTaskUpdateInfo& info) {
        if (auto self = weak.lock()) self->OnEventTaskChanged(&info);
    });
    if (secondPassed)
        secondPassed->AddListener([weak] {
            if (auto self = weak.lock()) self->OnSecondPassed();
        });
    co_return;
}

// Also called for its exception alone: the senders call it before they start a coroutine, so a
// missing connection fails in the caller and not at a null pointer inside the task.
IConnectionSystem& EventSystem::Connection() const {
    if (!connectionSystem)
        throw Engine::NullReferenceException("EventSystem: there is no connection system (set-up has not run)");
    return *connectionSystem;
}

// ---- Loading and updating ----

void EventSystem::Load(const EventInfos& events) {
    // Events that the list does not mention stay in the model; a load adds and updates but removes
    // nothing.
    for (const auto& info : events)
        UpdateEvent(info);
    Raise(eventsUpdated);
}

void EventSystem::Update(const EventInfos& events) {
    for (const auto& info : events)
        UpdateEvent(info);
    Raise(eventsUpdated);
}

// Identity is the content id together with the instance id, so a second run of the same content is
// a separate event. Adding raises no signal of its own; the announcement is left to callers such
// as Load and OnEventStarted.
void EventSystem::UpdateEvent(const ::EventInfo& eventInfo) {
    if (auto found = GetEvent(eventInfo.id(), eventInfo.event_instance_id()))
        UpdateEvent(found, &eventInfo);
    else
        AddEvent(eventInfo);
}

EventSystem::TierPtr EventSystem::BuildTier(const ::EventInfo_EventTierInfo& info) {
    std::vector<TaskPtr> tasks;
    tasks.reserve(static_cast<std::size_t>(info.tasks_size()));
    for (const auto& task : info.tasks())
        tasks.push_back(std::make_shared<EventTaskModel>(task));
    return std::make_shared<EventTierModel>(info.id(), info.source_tier_id(), info.locked(), info.claimed(),
                                            std::move(tasks));
}

EventSystem::EventPtr EventSystem::AddEvent(const ::EventInfo& eventInfo) {
    // Checked before the tiers are built, which saves the work for a known event. Null means that
    // nothing was added; UpdateEvent is the way to change an event already in the list.
    if (eventsModel->EventIndexByIdentifier.count(EventModel::GetId(eventInfo.id(), eventInfo.event_instance_id())))
        return nullptr;
    std::vector<TierPtr> tiers;
    tiers.reserve(static_cast<std::size_t>(eventInfo.tiers_size()));
    for (const auto& tier : eventInfo.tiers())
        tiers.push_back(BuildTier(tier));
    EventModel::RankingPtr ranking;
    // Whether a new event has a ranking is decided by its content, not by the message: ranking
    // info for content without ranking settings is ignored here, and without a content system no
    // ranking is made.
    auto content = contentSystem ? contentSystem->GetEventContentModel(eventInfo.id()) : nullptr;
    if (content && content->rankingSettings) {
        if (eventInfo.has_ranking_info()) {
            const auto& r = eventInfo.ranking_info();
            ranking = std::make_shared<Code::Model::EventRankingModel>(r.claimed(), r.has_rewards(), r.player_rank(),
                                                                       r.player_score());
        } else {
            ranking = std::make_shared<Code::Model::EventRankingModel>();
        }
    }
    return AddEvent(std::make_shared<EventModel>(eventInfo.id(), eventInfo.event_instance_id(), eventInfo.starts_in(),
                                                 eventInfo.ends_in(), eventInfo.visible_for(), eventInfo.priority(),
                                                 std::move(tiers), std::move(ranking)));
}

EventSystem::EventPtr EventSystem::AddEvent(EventPtr eventModel) {
    if (!eventModel) return nullptr;
    auto& index = eventsModel->EventIndexByIdentifier;
    if (index.count(eventModel->Id())) return nullptr;
    // The index stores the position the event is about to take, so the size is read before
    // push_back: with three events present the new one gets 3. Removing or reordering entries of
    // Events would leave these positions pointing at the wrong events.
    index.emplace(eventModel->Id(), static_cast<std::int32_t>(eventsModel->Events.size()));
    eventsModel->Events.push_back(eventModel);
    return eventModel;
}

void EventSystem::UpdateEvent(const EventPtr& eventModel, const ::EventInfo* eventInfo) {
    if (!eventModel || !eventInfo) return;
    const std::string& id = eventModel->Id();
    // Remembered because UpdateTimeRemaining may move the event to another state; the signal goes
    // out just when it did.
    const auto before = eventModel->State();
    eventModel->UpdateTimeRemaining(eventInfo->starts_in(), eventInfo->ends_in(), eventInfo->visible_for());
    if (eventModel->State() != before) Raise(eventChanged, id);

    if (!eventInfo->has_ranking_info()) {
        eventModel->UpdateRankingModel(std::make_shared<Code::Model::EventRankingModel>());
        Raise(eventChanged, id);
    } else {
        const auto& r = eventInfo->ranking_info();
        if (eventModel->HasRanking()) {
            if (r.has_rewards() != eventModel->RankingModel()->HasRewards) {
                eventModel->RankingModel()->HasRewards = r.has_rewards();
                Raise(eventChanged, id);
            }
        } else {
            eventModel->UpdateRankingModel(std::make_shared<Code::Model::EventRankingModel>(
                r.claimed(), r.has_rewards(), r.player_rank(), r.player_score()));
            Raise(eventChanged, id);
        }
    }

    // Tiers are matched by id. One the event does not have yet is appended at the end, in message
    // order, and announced; one that the message leaves out stays untouched.
    for (const auto& tierInfo : eventInfo->tiers()) {
        if (auto tier = GetEventTier(eventModel, tierInfo.id())) {
            UpdateTier(eventModel, tier, &tierInfo);
        } else {
            auto added = BuildTier(tierInfo);
            eventModel->Tiers().push_back(added);
            Raise(eventTierAdded, id, added->Id());
        }
    }
}

void EventSystem::RefreshEvents() {
    ::GetEventsRequest request;
    Connection().SendRequestAsync<::GetEventsReply>(request).Forget();
}

void EventSystem::RefreshEvent(const std::string& eventId) {
    auto event = GetEvent(eventId);
    if (!event) return;
    ::GetEventInfoRequest request;
    request.set_event_id(event->ContentId());
    request.set_event_instance_id(event->InstanceId());
    Connection();
    RefreshEventAsync(std::static_pointer_cast<EventSystem>(shared_from_this()), connectionSystem, std::move(request))
        .Forget();
}

// Parameters are taken by value so that the coroutine frame owns them while it is suspended. The
// system is held weakly and the connection strongly: a pending request does not prolong the life
// of the system, yet the connection stays valid until the reply is in.
Engine::Task<> EventSystem::RefreshEventAsync(std::weak_ptr<EventSystem> weak,
                                              std::shared_ptr<IConnectionSystem> connection,
                                              ::GetEventInfoRequest request) {
    auto sending = connection->SendRequestAsync<::GetEventInfoReply>(request);
    ::GetEventInfoReply reply = co_await sending;
    // Locked only after the wait, as the system may have gone in the meantime. A reply without
    // event info leaves the model as it is.
    auto self = weak.lock();
    if (!self || !reply.has_event_info()) co_return;
    self->UpdateEvent(reply.event_info());
}

// ---- Notices and the clock ----

void EventSystem::OnEventsReply(const ::GetEventsReply* reply) {
    if (!reply) return;
    Update(reply->events());
}

void EventSystem::OnEventStarted(const ::NewEventStartedInfo* info) {
    if (!info || !info->has_event()) return;
    const auto& event = info->event();
    // Applied before the signals, so a listener that looks up the id finds the event with its new
    // data.
    UpdateEvent(event);
    const std::string id = EventModel::GetId(event.id(), event.event_instance_id());
    Raise(eventStarted, id);
    Raise(eventChanged, id);
}

void EventSystem::OnEventEnded(const ::EventEndInfo* info) {
    if (!info) return;
    auto event = GetEvent(info->event_id(), info->event_instance_id());
    if (!event) return;
    event->SetState(EventModel::StateType::Ended);
    Raise(eventEnded, event->Id());
    Raise(eventChanged, event->Id());
}

void EventSystem::OnSecondPassed() {
    int outdated = 0;
    // By position: a listener may add events while the walk runs.
    for (std::size_t i = 0; i < eventsModel->Events.size(); ++i) {
        // This reference points into the vector, which may reallocate when a listener adds an
        // event. It is therefore not used after Raise in the same round.
        const auto& event = eventsModel->Events[i];
        // Outdated events count towards a refresh whatever their state, but only ended or
        // temporary ones are reset to None here; the others wait for the backend's answer.
        if (!event || !event->IsOutdated()) continue;
        ++outdated;
        if (event->HasEnded() || event->IsTemporary()) {
            event->SetState(EventModel::StateType::None);
            // A copy: the listener may change the list.
            const std::string id = event->Id();
            Raise(eventChanged, id);
        }
    }
    // One refresh at a time: if a reply takes four seconds, the ticks in between find the flag set
    // and send nothing until SecondRefreshAsync reports its end.
    if (outdated == 0 || secondRefreshInFlight) return;
    // Tested before the flag is set; if the exception came afterwards, the flag would stay set and
    // block later refreshes.
    Connection();
    secondRefreshInFlight = true;
    SecondRefreshAsync(std::static_pointer_cast<EventSystem>(shared_from_this()), connectionSystem).Forget();
}

Engine::Task<> EventSystem::SecondRefreshAsync(std::weak_ptr<EventSystem> weak,
                                               std::shared_ptr<IConnectionSystem> connection) {
    // The reply itself is applied by the handler registered for every events reply.
    ::GetEventsRequest request;
    auto sending = connection->SendRequestAsync<::GetEventsReply>(request);
    try {
        co_await sending;
    } catch (...) {
        // The end is reported on failure too, otherwise one failed request would stop the
        // per-second refresh for good; the exception then travels on.
        if (auto self = weak.lock()) self->SecondRefreshEnded();
        throw;
    }
    if (auto self = weak.lock()) self->SecondRefreshEnded();
}

// ---- Events ----

EventSystem::EventPtr EventSystem::GetEvent(const std::string& identifier) const {
    const auto found = eventsModel->EventIndexByIdentifier.find(identifier);
    if (found == eventsModel->EventIndexByIdentifier.end()) return nullptr;
    const auto index = static_cast<std::size_t>(found->second);
    // The range test guards against an index that no longer matches the list. A negative stored
    // value turns into a huge size_t and fails the same test.
    return index < eventsModel->Events.size() ? eventsModel->Events[index] : nullptr;
}

EventSystem::EventPtr EventSystem::GetEvent(const std::string& contentId, std::int32_t instanceId) const {
    return GetEvent(EventModel::GetId(contentId, instanceId));
}

std::int32_t EventSystem::GetEventIndex(const std::string& identifier) const {
    const auto found = eventsModel->EventIndexByIdentifier.find(identifier);
    return found == eventsModel->EventIndexByIdentifier.end() ? -1 : found->second;
}

std::int32_t EventSystem::GetEventIndex(const std::string& contentId, std::int32_t instanceId) const {
    return GetEventIndex(EventModel::GetId(contentId, instanceId));
}

std::string EventSystem::GetEventContentId(const std::string& eventId) const {
    auto event = GetEvent(eventId);
    return event ? event->ContentId() : std::string();
}

std::shared_ptr<const EventSystem::EventContent> EventSystem::ContentFor(const EventModel& event) const {
    return contentSystem ? contentSystem->GetEventContentModel(event.ContentId()) : nullptr;
}

std::shared_ptr<const EventSystem::EventContent> EventSystem::GetEventContentModel(const std::string& eventId) const {
    auto event = GetEvent(eventId);
    return event ? ContentFor(*event) : nullptr;
}

bool EventSystem::HasRankingContent(const EventPtr& eventModel) const {
    if (!eventModel) return false;
    auto content = ContentFor(*eventModel);
    return content && content->rankingSettings.has_value();
}

std::string EventSystem::GetListIconAssetName(const std::string& eventId) const {
    // The temporary shared_ptr lives until the end of this full expression, so the raw pointer
    // stays valid during the call, and the result is a string of its own. The other getters by id
    // work the same way.
    return GetListIconAssetName(GetEventContentModel(eventId).get());
}
std::string EventSystem::GetListIconAssetName(const EventContent* contentModel) {
    return contentModel ? AssetName(contentModel->icon) : std::string();
}
std::string EventSystem::GetMainscreenIconAssetName(const std::string& eventId) const {
    return GetMainscreenIconAssetName(GetEventContentModel(eventId).get());
}
// Takes the same icon entry as the list does; the background and the reward banner likewise share
// backgroundImage.
std::string EventSystem::GetMainscreenIconAssetName(const EventContent* contentModel) {
    return contentModel ? AssetName(contentModel->icon) : std::string();
}
std::string EventSystem::GetBackgroundIconAssetName(const std::string& eventId) const {
    return GetBackgroundIconAssetName(GetEventContentModel(eventId).get());
}
std::string EventSystem::GetBackgroundIconAssetName(const EventContent* contentModel) {
    return contentModel ? AssetName(contentModel->backgroundImage) : std::string();
}
std::string EventSystem::GetRewardBannerAssetName(const std::string& eventId) const {
    return GetRewardBannerAssetName(GetEventContentModel(eventId).get());
}
std::string EventSystem::GetRewardBannerAssetName(const EventContent* contentModel) {
    return contentModel ? AssetName(contentModel->backgroundImage) : std::string();
}
std::string EventSystem::GetTaskIconAssetName(const std::string& eventId, const std::string& tierId,
                                              const std::string& identifier) const {
    return GetTaskIconAssetName(GetTaskContentModel(eventId, tierId, identifier).get());
}
std::string EventSystem::GetTaskIconAssetName(const TaskContent* taskContentModel) {
    return taskContentModel ? AssetName(taskContentModel->icon) : std::string();
}

// ---- Ordering ----

std::vector<EventSystem::EventPtr> EventSystem::GetEventsByPriority() const {
    std::vector<std::pair<OrderKey, EventPtr>> keyed;
    keyed.reserve(eventsModel->Events.size());
    for (const auto& event : eventsModel->Events) {
        if (!event || !event->IsValid()) continue;
        // Settled is false just for an ended event that is not claimed yet, which puts such events
        // first. Taking ended events as inactive, an unclaimed ended one gives (false, true), a
        // running one (true, false) and a claimed ended one (true, true), and they sort in that
        // order.
        keyed.push_back({OrderKey{event->HasEnded() ? event->IsClaimed() : true, !event->IsActive(),
                                  event->Priority(), event->ActiveTimeRemaining()},
                         event});
    }
    // Stable, so events with equal keys keep the order of the list and do not swap places between
    // two calls.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first.Tie() < b.first.Tie(); });
    std::vector<EventPtr> result;
    result.reserve(keyed.size());
    for (auto& entry : keyed)
        result.push_back(std::move(entry.second));
    return result;
}

std::vector<EventSystem::EventPtr> EventSystem::GetActiveEvents() const {
    std::vector<EventPtr> result;
    for (const auto& event : eventsModel->Events)
        if (event && event->IsValid() && event->IsActive()) result.push_back(event);
    return result;
}

// A single pass instead of a sort. A later event replaces the best one only when it is strictly
// better, so the earlier wins a tie. Ended but unclaimed events get no lead here, unlike in
// GetEventsByPriority.
EventSystem::EventPtr EventSystem::GetTopEvent() const {
    EventPtr best;
    for (const auto& event : eventsModel->Events)
        if (event && event->IsValid() && (!best || TopBefore(*event, *best))) best = event;
    return best;
}

EventSystem::EventPtr EventSystem::GetTopUnlockedEvent() const {
    EventPtr best;
    for (const auto& event : eventsModel->Events)
        if (event && event->IsValid() && !event->IsLocked() && (!best || TopBefore(*event, *best))) best = event;
    return best;
}

std::int32_t EventSystem::GetUnlockedEventsCount() const {
    std::int32_t count = 0;
    for (const auto& event : eventsModel->Events)
        if (event && event->IsValid() && !event->IsLocked()) ++count;
    return count;
}

std::int32_t EventSystem::GetEventCount() const {
    std::int32_t count = 0;
    for (const auto& event : eventsModel->Events)
        if (event && event->IsValid()) ++count;
    return count;
}

// ---- Tier and task look-ups ----

EventSystem::TierPtr EventSystem::GetEventTier(const std::string& eventIdentifier,
                                               const std::string& tierIdentifier) const {
    return GetEventTier(GetEvent(eventIdentifier), tierIdentifier);
}

// Accepts a null event and returns null, which lets look-ups be chained without a test at each
// step. The identifier is compared with the tier's own id, not with its content id.
EventSystem::TierPtr EventSystem::GetEventTier(const EventPtr& eventModel, const std::string& identifier) {
    if (!eventModel) return nullptr;
    for (const auto& tier : eventModel->Tiers())
        if (tier && tier->Id() == identifier) return tier;
    return nullptr;
}

EventSystem::TaskPtr EventSystem::GetEventTask(const std::string& eventIdentifier, const std::string& tierIdentifier,
                                               const std::string& taskIdentifier) const {
    return GetEventTask(GetEventTier(eventIdentifier, tierIdentifier), taskIdentifier);
}

EventSystem::TaskPtr EventSystem::GetEventTask(const TierPtr& tierModel, const std::string& identifier) {
    if (!tierModel) return nullptr;
    for (const auto& task : tierModel->Tasks())
        if (task && task->Id() == identifier) return task;
    return nullptr;
}

std::string EventSystem::GetTierContentId(const std::string& eventId, const std::string& tierId) const {
    auto tier = GetEventTier(eventId, tierId);
    return tier ? tier->ContentId() : std::string();
}

// A tier has two names: its own id within the event and the content id used in the content data.
// The model is needed to translate one into the other, so an unknown tier has no content here.
std::shared_ptr<const EventSystem::TierContent> EventSystem::GetTierContentModel(const std::string& eventId,
                                                                                 const std::string& tierId) const {
    auto tier = GetEventTier(eventId, tierId);
    if (!tier) return nullptr;
    return GetTierContentModel(GetEventContentModel(eventId), tier->ContentId());
}

std::shared_ptr<const EventSystem::TierContent>
EventSystem::GetTierContentModel(const std::shared_ptr<const EventContent>& contentModel,
                                 const std::string& tierContentId) {
    if (!contentModel || !contentModel->tiers) return nullptr;
    // The result points at the tier inside the event content but shares ownership of the whole
    // content object, through the aliasing constructor. A plain shared_ptr on the element would
    // try to delete a part of its container.
    for (const auto& tier : *contentModel->tiers)
        if (tier.id && *tier.id == tierContentId) return std::shared_ptr<const TierContent>(contentModel, &tier);
    return nullptr;
}

std::shared_ptr<const EventSystem::TaskContent> EventSystem::GetTaskContentModel(const std::string& eventId,
                                                                                 const std::string& tierId,
                                                                                 const std::string& taskId) const {
    return GetTaskContentModel(GetTierContentModel(eventId, tierId), taskId);
}

std::shared_ptr<const EventSystem::TaskContent>
EventSystem::GetTaskContentModel(const std::shared_ptr<const TierContent>& tierContent, const std::string& identifier) {
    if (!tierContent || !tierContent->tasks) return nullptr;
    for (const auto& task : *tierContent->tasks)
        if (task && task->id && *task->id == identifier) return task;
    return nullptr;
}

std::shared_ptr<const EventSystem::TierReward> EventSystem::GetTierRewards(const std::string& eventId,
                                                                           const std::string& tierId) const {
    auto tier = GetEventTier(eventId, tierId);
    if (!tier) return nullptr;
    return GetTierRewards(GetEventContentModel(eventId), tier->ContentId());
}

std::shared_ptr<const EventSystem::TierReward>
EventSystem::GetTierRewards(const std::shared_ptr<const EventContent>& contentModel, const std::string& tierContentId) {
    auto tier = GetTierContentModel(contentModel, tierContentId);
    if (!tier || !tier->tierReward) return nullptr;
    return std::shared_ptr<const TierReward>(tier, &*tier->tierReward);
}

std::int32_t EventSystem::GetTierIndex(const std::string& eventId, const std::string& tierId) const {
    auto event = GetEvent(eventId);
    if (!event) return -1;
    const auto& tiers = event->Tiers();
    // Empty slots are skipped in the comparison but still count as positions, so the result can be
    // used directly as an index into Tiers, as GetTierPoints does.
    for (std::size_t i = 0; i < tiers.size(); ++i)
        if (tiers[i] && tiers[i]->Id() == tierId) return static_cast<std::int32_t>(i);
    return -1;
}

// ---- Counts and progress ----

std::int32_t EventSystem::GetTotalTierCount(const EventPtr& eventModel) {
    return eventModel ? static_cast<std::int32_t>(eventModel->Tiers().size()) : 0;
}

// Counts the unbroken run from the first tier on. With tiers completed, completed, open, completed
// the answer is 2, because the walk stops at the first gap; a null tier also ends it.
std::int32_t EventSystem::GetCompletedTierCount(const EventPtr& eventModel) {
    if (!eventModel) return 0;
    std::int32_t count = 0;
    for (const auto& tier : eventModel->Tiers()) {
        if (!tier || !tier->IsCompleted()) break;
        ++count;
    }
    return count;
}

std::int32_t EventSystem::GetClaimedTierCount(const EventPtr& eventModel) {
    if (!eventModel) return 0;
    std::int32_t count = 0;
    for (const auto& tier : eventModel->Tiers()) {
        if (!tier || !tier->IsClaimed) break;
        ++count;
    }
    return count;
}

// Built on the claimed count, not on completion: one claimed task of four gives 0.25, even if the
// other three are finished. A tier without tasks gives 0, which also avoids a division by zero.
float EventSystem::GetTierProgress(const TierPtr& tierModel) {
    if (!tierModel || tierModel->Tasks().empty()) return 0;
    return static_cast<float>(tierModel->ClaimedCount()) / static_cast<float>(tierModel->Tasks().size());
}

float EventSystem::GetCurrentTierProgress(const EventPtr& eventModel) {
    if (!eventModel) return 0;
    const auto claimed = static_cast<std::size_t>(GetClaimedTierCount(eventModel));
    // The count of leading claimed tiers doubles as the position of the first unclaimed one. When
    // every tier is claimed it equals the size and there is no current tier, so the result is 0
    // and not 1.
    return claimed < eventModel->Tiers().size() ? GetTierProgress(eventModel->Tiers()[claimed]) : 0;
}

namespace {
// Compares addresses, so the tier has to be the very object held by the event; a copy with the
// same id gives -1. GetTierIndex is the variant by id.
std::ptrdiff_t PositionOf(const EventModel& event, const EventTierModel* tier) {
    const auto& tiers = event.Tiers();
    for (std::size_t i = 0; i < tiers.size(); ++i)
        if (tiers[i].get() == tier) return static_cast<std::ptrdiff_t>(i);
    return -1;
}
} // namespace

float EventSystem::GetNextTierProgress(const EventPtr& eventModel, const TierPtr& tierModel) {
    if (!eventModel || !tierModel) return 0;
    const auto at = PositionOf(*eventModel, tierModel.get());
    // Zero covers an unknown tier as well as the last one; with three tiers, position 2 leads to 3
    // >= 3 and ends here. NextTierExists tells these cases from a next tier without progress.
    if (at < 0 || static_cast<std::size_t>(at + 1) >= eventModel->Tiers().size()) return 0;
    return GetTierProgress(eventModel->Tiers()[static_cast<std::size_t>(at + 1)]);
}

float EventSystem::GetPreviousTierProgress(const EventPtr& eventModel, const TierPtr& tierModel) {
    if (!eventModel || !tierModel) return 0;
    const auto at = PositionOf(*eventModel, tierModel.get());
    if (at <= 0) return 0;
    return GetTierProgress(eventModel->Tiers()[static_cast<std::size_t>(at - 1)]);
}

bool EventSystem::NextTierExists(const EventPtr& eventModel, const TierPtr& tierModel) {
    if (!eventModel || !tierModel) return false;
    const auto at = PositionOf(*eventModel, tierModel.get());
    return at >= 0 && static_cast<std::size_t>(at + 1) < eventModel->Tiers().size();
}

EventSystem::TierPtr EventSystem::GetCurrentEventTier(const std::string& eventId) const {
    return GetCurrentEventTier(GetEvent(eventId));
}

// The first unclaimed tier in order, whether or not it is completed or locked; null when all are
// claimed. Null entries are skipped, whereas GetClaimedTierCount stops at one.
EventSystem::TierPtr EventSystem::GetCurrentEventTier(const EventPtr& eventModel) {
    if (!eventModel) return nullptr;
    for (const auto& tier : eventModel->Tiers())
        if (tier && !tier->IsClaimed) return tier;
    return nullptr;
}

std::int32_t EventSystem::GetTaskProgress(const std::string& eventId, const std::string& tierId,
                                          const std::string& taskId) const {
    auto task = GetEventTask(eventId, tierId, taskId);
    return task ? task->Progress : 0;
}

std::int32_t EventSystem::GetTaskLimit(const std::string& eventId, const std::string& tierId,
                                       const std::string& taskId) const {
    auto task = GetEventTask(eventId, tierId, taskId);
    return task ? task->Limit : 0;
}

float EventSystem::GetTaskProgressNormalized(const std::string& eventId, const std::string& tierId,
                                             const std::string& taskId) const {
    auto task = GetEventTask(eventId, tierId, taskId);
    // Guards the division. The result is not capped: a progress of 12 with a limit of 10 gives
    // 1.2.
    if (!task || task->Limit <= 0) return 0;
    return static_cast<float>(task->Progress) / static_cast<float>(task->Limit);
}

float EventSystem::GetTaskPoints(const std::string& eventId, const std::string& tierId,
                                 const std::string& taskId) const {
    auto content = GetTaskContentModel(eventId, tierId, taskId);
    return content ? content->pointsReward : 0.0f;
}

// Cumulative: adds the points of the content tasks from the first tier up to and including this
// one, claimed or not. With tiers worth 10, 20 and 30 points, the second tier gives 30.
float EventSystem::GetTierPoints(const std::string& eventId, const std::string& tierId) const {
    auto event = GetEvent(eventId);
    const std::int32_t position = GetTierIndex(eventId, tierId);
    if (!event || position < 0) return 0;
    auto content = ContentFor(*event);
    float points = 0;
    for (std::int32_t i = 0; i <= position; ++i) {
        const auto& tier = event->Tiers()[static_cast<std::size_t>(i)];
        auto tierContent = tier ? GetTierContentModel(content, tier->ContentId()) : nullptr;
        if (!tierContent || !tierContent->tasks) continue;
        for (const auto& task : *tierContent->tasks)
            if (task) points += task->pointsReward;
    }
    return points;
}

std::int32_t EventSystem::GetEventScore(const std::string& eventId) const {
    auto event = GetEvent(eventId);
    if (!event) return 0;
    auto content = ContentFor(*event);
    float score = 0;
    for (const auto& tier : event->Tiers()) {
        if (!tier) continue;
        auto tierContent = GetTierContentModel(content, tier->ContentId());
        for (const auto& task : tier->Tasks()) {
            // Only claimed tasks count, in contrast to GetTierPoints; a finished but unclaimed
            // task adds nothing yet.
            if (!task || !task->IsClaimed) continue;
            if (auto taskContent = GetTaskContentModel(tierContent, task->Id())) score += taskContent->pointsReward;
        }
    }
    // Drops the fraction, so 12.9 becomes 12. NaN, the one value that is not equal to itself, is
    // answered with 0, and the clamp brings the rest into range first, because converting a double
    // outside int32 is undefined. The work is done in double since float cannot represent the
    // largest int32 exactly.
    const double truncated = std::trunc(static_cast<double>(score));
    if (!(truncated == truncated)) return 0;
    return static_cast<std::int32_t>(std::clamp(truncated, double(std::numeric_limits<std::int32_t>::min()),
                                                double(std::numeric_limits<std::int32_t>::max())));
}

// ---- Claimability ----

bool EventSystem::IsTierClaimable(const TierPtr& tierModel) {
    // Completed and not yet claimed. Neither the locked flag nor the state of the event is looked
    // at.
    return tierModel && !tierModel->IsClaimed && tierModel->IsCompleted();
}

bool EventSystem::IsTierClaimable(const std::string& eventId, const std::string& tierId) const {
    return IsTierClaimable(GetEventTier(eventId, tierId));
}

namespace {
bool TaskClaimable(const EventModel& event, const EventTaskModel* task) {
    // An ended event has no claimable tasks. A limit below 1 is refused, because a progress of 0
    // would already reach it.
    if (event.HasEnded() || !task || task->Limit < 1 || task->IsClaimed) return false;
    return task->Progress >= task->Limit;
}
} // namespace

bool EventSystem::IsTaskClaimable(const std::string& eventId, const std::string& tierId,
                                  const std::string& taskId) const {
    auto event = GetEvent(eventId);
    if (!event) return false;
    return TaskClaimable(*event, GetEventTask(GetEventTier(event, tierId), taskId).get());
}

std::int32_t EventSystem::ClaimableTaskCount(const EventModel& event, const EventTierModel& tier) const {
    if (tier.IsClaimed || tier.IsLocked) return 0;
    std::int32_t count = 0;
    for (const auto& task : tier.Tasks())
        if (TaskClaimable(event, task.get())) ++count;
    return count;
}

std::int32_t EventSystem::GetClaimableTaskCount(const TierPtr& tierModel, const std::string& eventId) const {
    if (!tierModel || tierModel->IsClaimed || tierModel->IsLocked) return 0;
    auto event = GetEvent(eventId);
    if (!event) return 0;
    // Each task by its identifier in the event's tier of that identifier, as the screens ask.
    std::int32_t count = 0;
    auto tier = GetEventTier(event, tierModel->Id());
    for (const auto& task : tierModel->Tasks())
        if (task && TaskClaimable(*event, GetEventTask(tier, task->Id()).get())) ++count;
    return count;
}

std::int32_t EventSystem::GetClaimableTaskCount() const {
    std::int32_t count = 0;
    for (const auto& event : eventsModel->Events) {
        if (!event) continue;
        // Just the current tier of each event counts; complete tasks in later tiers show up once
        // the earlier tiers are claimed.
        if (auto tier = GetCurrentEventTier(event)) count += ClaimableTaskCount(*event, *tier);
    }
    return count;
}

std::int32_t EventSystem::GetClaimableTierCount(const EventPtr& eventModel) {
    if (!eventModel || eventModel->IsClaimed() || eventModel->IsLocked()) return 0;
    std::int32_t count = 0;
    for (const auto& tier : eventModel->Tiers())
        if (IsTierClaimable(tier)) ++count;
    return count;
}

std::int32_t EventSystem::GetClaimableItemCount(const EventPtr& eventModel) const {
    if (!eventModel) return 0;
    std::int32_t count = 0;
    // A current tier with two claimable tasks gives 2; the tier itself adds one more when it is
    // completed, and a ranking with rewards adds another, so such an event can reach 4.
    if (auto tier = GetCurrentEventTier(eventModel)) {
        count += ClaimableTaskCount(*eventModel, *tier);
        if (IsTierClaimable(tier)) ++count;
    }
    if (eventModel->RankingModel() && eventModel->RankingModel()->HasRewards) ++count;
    return count;
}

std::int32_t EventSystem::GetClaimableItemCount() const {
    std::int32_t count = 0;
    for (const auto& event : eventsModel->Events)
        count += GetClaimableItemCount(event);
    return count;
}

// ---- Claims ----

void EventSystem::ClaimTier(const std::string& eventId, const std::string& tierId) {
    auto event = GetEvent(eventId);
    if (!event) return;
    Connection();
    ::ClaimEventTierRequest request;
    request.set_event_id(event->ContentId());
    request.set_event_instance_id(event->InstanceId());
    request.set_tier_id(tierId);
    ClaimTierAsync(std::static_pointer_cast<EventSystem>(shared_from_this()), connectionSystem, std::move(request))
        .Forget();
}

Engine::Task<> EventSystem::ClaimTierAsync(std::weak_ptr<EventSystem> weak,
                                           std::shared_ptr<IConnectionSystem> connection,
                                           ::ClaimEventTierRequest request) {
    auto sending = connection->SendRequestAsync<::ClaimEventTierReply>(request);
    ::ClaimEventTierReply reply = co_await sending;
    if (auto self = weak.lock()) self->ApplyTierClaim(request, reply);
}

void EventSystem::ApplyTierClaim(const ::ClaimEventTierRequest& request, const ::ClaimEventTierReply& reply) {
    // The reward is handled before the event is looked up, so it is registered and shown even if
    // the event is not in the list by now. Registration comes first, since ShowAndClaim gets just
    // the id.
    if (reply.has_reward()) {
        if (auto reward = RewardModel::FromGranted(&reply.reward())) {
            if (!rewardSystem)
                throw Engine::NullReferenceException("EventSystem.ClaimTier: there is no reward system");
            rewardSystem->RegisterReward(reward);
            rewardSystem->ShowAndClaim(reward->Id()).Forget();
        }
    }
    auto event = GetEvent(request.event_id(), request.event_instance_id());
    if (!event) return;
    const std::string eventId = event->Id();
    if (auto tier = GetEventTier(event, request.tier_id())) {
        tier->IsClaimed = true;
        Raise(eventTierClaimed, eventId, tier->Id());
        Raise(eventTierChanged, eventId, tier->Id());
    }
    // Runs even when the tier was not found locally, so the model picks up whatever else the claim
    // changed on the backend.
    RefreshEvent(eventId);
}

void EventSystem::ClaimTask(const std::string& eventId, const std::string& tierId, const std::string& taskId) {
    auto event = GetEvent(eventId);
    if (!event) return;
    Connection();
    ::ClaimEventTaskRequest request;
    request.set_event_id(event->ContentId());
    request.set_event_instance_id(event->InstanceId());
    request.set_tier_id(tierId);
    request.set_task_id(taskId);
    ClaimTaskAsync(std::static_pointer_cast<EventSystem>(shared_from_this()), connectionSystem, std::move(request))
        .Forget();
}

Engine::Task<> EventSystem::ClaimTaskAsync(std::weak_ptr<EventSystem> weak,
                                           std::shared_ptr<IConnectionSystem> connection,
                                           ::ClaimEventTaskRequest request) {
    auto sending = connection->SendRequestAsync<::ClaimEventTaskReply>(request);
    // The content of the reply is not used; its arrival is the confirmation. If the wait throws,
    // the task stays unclaimed locally.
    co_await sending;
    if (auto self = weak.lock()) self->ApplyTaskClaim(request);
}

void EventSystem::ApplyTaskClaim(const ::ClaimEventTaskRequest& request) {
    auto event = GetEvent(request.event_id(), request.event_instance_id());
    // A null event passes through both look-ups and ends as a null task, so the single test below
    // also covers a missing event or tier.
    auto task = GetEventTask(GetEventTier(event, request.tier_id()), request.task_id());
    if (!task) return;
    task->IsClaimed = true;
    Raise(eventTaskClaimed, event->Id(), request.tier_id(), task->Id());
}

// ---- Tiers and tasks from the backend ----

void EventSystem::UpdateTier(const EventPtr& eventModel, const TierPtr& tierModel,
                             const ::EventInfo_EventTierInfo* info) {
    if (!eventModel || !tierModel || !info) return;
    if (tierModel->IsLocked != info->locked() || tierModel->IsClaimed != info->claimed()) {
        tierModel->IsLocked = info->locked();
        tierModel->IsClaimed = info->claimed();
        Raise(eventTierChanged, eventModel->Id(), tierModel->Id());
    }
    // Tasks are updated in place by id; one that the tier does not know is ignored and not added,
    // unlike an unknown tier in UpdateEvent.
    for (const auto& taskInfo : info->tasks())
        if (auto task = GetEventTask(tierModel, taskInfo.id())) UpdateTask(eventModel, tierModel, task, taskInfo);
}

void EventSystem::UpdateTask(const EventPtr& eventModel, const TierPtr& tierModel, const TaskPtr& taskModel,
                             const ::EventInfo_EventTaskInfo& info) {
    if (!taskModel) return;
    taskModel->IsClaimed = info.claimed();
    // Written before UpdateTaskProgress, which compares the progress with this limit. In the other
    // order a limit raised from 5 to 10 would still count a progress of 5 as completed.
    taskModel->Limit = EventCount::Narrow(info.limit());
    taskModel->Streak = EventCount::Narrow(info.streak());
    taskModel->StreakLimit = EventCount::Narrow(info.streak_limit());
    UpdateTaskProgress(eventModel, tierModel, taskModel, EventCount::Narrow(info.completions()));
}

void EventSystem::UpdateTaskProgress(const EventPtr& eventModel, const TierPtr& tierModel, const TaskPtr& taskModel,
                                     std::int32_t progress) {
    if (!eventModel || !tierModel || !taskModel) return;
    // The earlier states are taken before the progress is written, because the signals below
    // report transitions. With a limit of 5, going from 3 to 5 raises the task's completion once;
    // a repeated 5 does not raise it again, though the progress signal still goes out.
    const bool lastTierWasCompleted = eventModel->IsLastTierCompleted();
    const bool tierWasCompleted = tierModel->IsCompleted();
    const bool taskWasCompleted = taskModel->IsCompleted;
    taskModel->Progress = progress;
    // Recomputed each time, so a task can also fall back to incomplete when its progress drops or
    // its limit grows; no completion signal goes out for that.
    taskModel->IsCompleted = progress >= taskModel->Limit;
    const std::string& eventId = eventModel->Id();
    const std::string& tierId = tierModel->Id();
    const std::string& taskId = taskModel->Id();
    Raise(eventTaskProgressChanged, eventId, tierId, taskId, progress);
    if (!taskWasCompleted && taskModel->IsCompleted) Raise(eventTaskCompleted, eventId, tierId, taskId);
    // The signals go from the inside out: task, tier, event. The progress is stored before the
    // first of them, so a listener called for the task may already see a complete tier.
    if (!tierWasCompleted && tierModel->IsCompleted()) {
        Raise(eventTierCompleted, eventId, tierId);
        Raise(eventTierChanged, eventId, tierId);
    }
    if (!lastTierWasCompleted && eventModel->IsLastTierCompleted()) {
        Raise(eventCompleted, eventId);
        Raise(eventChanged, eventId);
    }
}

void EventSystem::OnEventTaskChanged(const ::EventTaskUpdateInfo* info) {
    if (!info) return;
    auto event = GetEvent(info->event_id(), info->event_instance_id());
    auto tier = GetEventTier(event, info->tier_id());
    auto task = GetEventTask(tier, info->task_id());
    if (!task) return;
    UpdateTaskProgress(event, tier, task, EventCount::Narrow(info->completions()));
}

// ---- Requirements ----

bool EventSystem::IsAllRequirementsAreMet(const Conditions* requirements) const {
    // No list and an empty list both count as met, whereas a null entry in the list counts as not
    // met. The first failure ends the walk.
    if (!requirements) return true;
    for (const auto& requirement : *requirements)
        if (!requirement || !IsRequirementMet(*requirement)) return false;
    return true;
}

bool EventSystem::IsRequirementMet(const Condition& requirementModel) const {
    const auto found = checkRequirementsByType.find(requirementModel.type);
    if (found == checkRequirementsByType.end()) {
        std::string line = "EventTierRequirementViewModel.IsRequirementMet: unknown requirement type ";
        line += ConditionTypeName(requirementModel.type);
        Engine::Debug::LogError(line);
        return false;
    }
    return found->second(requirementModel, Context());
}

bool EventSystem::CheckPlayerLevel(const Condition& condition, const std::shared_ptr<IContext>& context) {
    // The cast checks that the object matches its type tag; a mismatch, missing levels or no
    // player counts as not met.
    const auto* typed = dynamic_cast<const Events::PlayerLevelEventConditionContentModel*>(&condition);
    auto player = PlayerOf(context);
    if (!typed || !typed->levels || !player) return false;
    return typed->levels->IsInRange(player->GetPlayerLevel());
}

bool EventSystem::CheckLureLevel(const Condition& condition, const std::shared_ptr<IContext>& context) {
    const auto* typed = dynamic_cast<const Events::LureLevelEventConditionContentModel*>(&condition);
    auto player = PlayerOf(context);
    if (!typed || !player) return false;
    auto content = context->Get<IContentSystem>();
    // An absent or empty prey id means that any lure may meet the condition.
    const std::string preyId = typed->preyId.value_or(std::string());
    const auto lures = player->Lures()->Value();
    for (const auto& [lureId, lure] : lures) {
        if (!lure) continue;
        if (!preyId.empty() && preyId != lureId) continue;
        if (lure->Level()->Value() < typed->minLevel) continue;
        // ANY is answered before the prey content is needed, so it works without a content system.
        if (typed->rarity == Events::Tasks::RarityCondition::ANY) return true;
        auto prey = content ? content->GetPreyContentModel(lureId) : nullptr;
        // The condition's enum is shifted by one against the prey's: a prey rarity of 2 matches a
        // condition value of 3. Without the + 1 each rarity would be compared with its neighbour.
        if (prey && static_cast<int>(typed->rarity) == static_cast<int>(prey->rarity) + 1) return true;
    }
    return false;
}

bool EventSystem::CheckWeaponLevel(const Condition& condition, const std::shared_ptr<IContext>& context) {
    const auto* typed = dynamic_cast<const Events::WeaponLevelEventConditionContentModel*>(&condition);
    auto player = PlayerOf(context);
    if (!typed || !player) return false;
    const auto weapons = player->Weapons()->Value();
    // A weapon's level is the number of its unlocked traits: three traits make level 3.
    const auto levelOf = [](const std::shared_ptr<Model::IWeaponModel>& weapon) {
        return weapon ? static_cast<int>(weapon->GetUnlockedTraits().size()) : 0;
    };
    const std::string weaponId = typed->weaponId.value_or(std::string());
    if (weaponId.empty()) {
        for (const auto& [id, weapon] : weapons)
            if (weapon && levelOf(weapon) >= typed->minLevel) return true;
        return false;
    }
    const auto found = weapons.find(weaponId);
    // A weapon the player does not own counts as level 0, so a minLevel of 0 is met for a named
    // weapon even then; without an id at least one weapon has to exist.
    const int level = found == weapons.end() ? 0 : levelOf(found->second);
    return level >= typed->minLevel;
}

bool EventSystem::CheckClanMember(const Condition&, const std::shared_ptr<IContext>&) {
    Engine::Debug::LogError("EventTierRequirementViewModel.CheckClanMember: clans not implemented yet!");
    return false;
}

} // namespace Tarsk::Systems
