#pragma once
// The scores of a three-prey hunt marked on its models, for the tests of the result request: prey 1 dies
// to the stealth shot on its weak point (kill combo level 2, 3 weak-point hits), prey 2 escapes, prey 3
// dies in the rush, and the barrier keeps half its hit points. The hunt is not played.
#include <vector>

#include "engine/scene/SceneObject.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/ScoringModel.h"
#include "minigame/prey/PreyController.h"
#include "minigame/shooting/ShootInfo.h"

namespace Tarsk::Testing {

// Marks the hunt; the prey sit on controllers of their own (as the flow's Run gives them), which the
// caller keeps while the scoring model is read.
inline std::vector<Engine::Ref<Controllers::PreyController>> MarkThreePreyHunt(Model::MinigameModel& model) {
    auto scoring = model.ScoringModel();
    const auto& preys = model.Preys();
    std::vector<Engine::Ref<Controllers::PreyController>> controllers;
    for (const auto& prey : preys) {
        controllers.push_back(Engine::SceneObject::Create("Prey")->AddComponent<Controllers::PreyController>());
        controllers.back()->SetModel(prey);
    }
    if (preys.size() != 3) return controllers;
    auto shot = [&](int index, bool weakPoint) {
        Systems::ShootInfo info;
        info.success = true;
        info.prey = controllers[index];
        info.damage = 1000;
        info.hitInfo.hitWeakPoint = weakPoint;
        return info;
    };
    scoring->SetStealthBonusEnabled(true);
    preys[0]->TakeDamage(1000);
    scoring->AddPreyHit(shot(0, true));
    scoring->SetStealthBonusEnabled(false);
    preys[0]->SetKillComboLevel(2);
    preys[0]->SetTotalWeakPointHits(3);
    scoring->ChargeCombo(5);
    preys[2]->TakeDamage(1000);
    scoring->AddPreyHit(shot(2, false));
    auto barrier = model.BarrierModel();
    barrier->SetHp(barrier->MaxHp() / 2);
    return controllers;
}

} // namespace Tarsk::Testing
