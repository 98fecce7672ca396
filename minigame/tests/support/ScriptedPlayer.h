#pragma once
// The hunt tests play through the bot's scripted player (minigame/bot/), the runner's own hands.
#include "minigame/bot/ScriptedPlayer.h"
#include "minigame/tests/support/ContextStepper.h"

namespace Tarsk::Minigame::Testing {

using Bot::InputTrace;
using Bot::ScriptedPlayer;
using Bot::TraceFrame;

} // namespace Tarsk::Minigame::Testing
