#pragma once
// The signals of the event system. Event, tier and task arguments are the models' identifiers.
#include <cstdint>
#include <string>

#include "game/context/Signal.h"

namespace Tarsk::Systems {

// A whole list of events was applied (sign-in or events reply).
class EventsUpdated : public Code::Signals::Signal<> {};
// An event's state, ranking model or ranking-reward flag changed, it was started, ended, retired or
// completed, or its leaderboard was claimed.
class EventChanged : public Code::Signals::Signal<std::string> {};
class EventStarted : public Code::Signals::Signal<std::string> {};
class EventEnded : public Code::Signals::Signal<std::string> {};
// The event's last tier became completed.
class EventCompleted : public Code::Signals::Signal<std::string> {};
class EventTierAdded : public Code::Signals::Signal<std::string, std::string> {};
// A tier's locked or claimed flag changed, it became completed or it was claimed.
class EventTierChanged : public Code::Signals::Signal<std::string, std::string> {};
class EventTierClaimed : public Code::Signals::Signal<std::string, std::string> {};
class EventTierCompleted : public Code::Signals::Signal<std::string, std::string> {};
// Every applied progress value, changed or not.
class EventTaskProgressChanged : public Code::Signals::Signal<std::string, std::string, std::string, std::int32_t> {};
class EventTaskClaimed : public Code::Signals::Signal<std::string, std::string, std::string> {};
class EventTaskCompleted : public Code::Signals::Signal<std::string, std::string, std::string> {};
class EventLeaderboardClaimed : public Code::Signals::Signal<std::string> {};
// Dispatched by the event progress screen once it has placed a marker for every tier of the selected
// event; the event system never dispatches it.
class EventTierAnchorUpdated : public Code::Signals::Signal<> {};

} // namespace Tarsk::Systems
