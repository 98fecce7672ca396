#pragma once
// Test support for the barrier's animation: an animator controller with one layer per barrier trigger
// ("<trigger> Off" goes to "<trigger> On" when the trigger is set, using it up, and straight back in
// the next step), and the reading of which triggers an update set (two zero steps).
#include <array>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Object.h"

namespace Tarsk::Minigame::Testing {

inline const std::array<std::string, 5> kBarrierTriggers = {"BarrierHit", "Fall", "Gib1", "Gib2", "Gib3"};

Engine::Ref<Engine::AnimatorController> BarrierTriggerController();

// The triggers set on `animator` (made with BarrierTriggerController) since the last look, in
// kBarrierTriggers order.
std::vector<std::string> BarrierTriggersSet(Engine::Animator& animator);

// What an update at damage stage `stage` sets: the hit, then the stages' gib triggers up to it.
std::vector<std::string> BarrierStageTriggers(int stage);

} // namespace Tarsk::Minigame::Testing
