#pragma once
// Test support for the prey's display: the templates it rents (a damage number, a kill score badge)
// and a working display on a prey, in place of the fixture's recording one.
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "minigame/flow/TargetScorePraise.h"
#include "minigame/prey/DamageIndicator.h"
#include "minigame/prey/PreyController.h"
#include "minigame/prey/PreyHUDController.h"
#include "minigame/tests/support/ViewFixture.h"

namespace Tarsk::Minigame::Testing {

struct HudTemplates {
    Engine::Ref<Controllers::DamageIndicator> indicator;
    Engine::Ref<Controllers::TargetScorePraise> badge;
};

HudTemplates MakeHudTemplates();

// A display on a new child of the prey with every part: switches, pivot with its group, anchors, texts,
// three stars and the bar. The prey's Setup sets it up.
Engine::Ref<Controllers::PreyHUDController> AddHud(Controllers::PreyController& prey, const HudTemplates& t);

} // namespace Tarsk::Minigame::Testing
