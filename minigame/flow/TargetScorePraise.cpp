/*
 * Fills a pooled badge for one kill: the score goes to the label and the combo level picks a named
 * visual state. The pool arrives through OnPoolAwake and is held weakly, so a badge does not keep
 * its pool alive.
 */
#include "minigame/flow/TargetScorePraise.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "game/context/Pool.h"

namespace Tarsk::Controllers {

void TargetScorePraise::Setup(int totalScore, int comboLevel, const Engine::Ref<Engine::RectTransform>& originPlacement) {
    (void)originPlacement;
    if (scoreText) scoreText->SetText(Engine::Format("{0}", totalScore));
    const int last = static_cast<int>(killScorePraiseStates.size()) - 1;
    // Level 2 gives index 2, "x3_combo"; level 7 is cut to 3.
    const int index = std::clamp(comboLevel, 0, last);
    if (comboLevelStateSwitch) comboLevelStateSwitch->ChangeState(killScorePraiseStates[static_cast<std::size_t>(index)]);
}

void TargetScorePraise::OnPoolAwake(Utils::Pool& owner) { pool = owner.weak_from_this(); }

} // namespace Tarsk::Controllers

// The stored fields of TargetScorePraise's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::TargetScorePraise, Engine::Behaviour, scoreText,
                             comboLevelStateSwitch, animation)
