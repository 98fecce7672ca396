/*
 * Builds the interface objects of a prey's display out of bare scene objects. MakeHudTemplates
 * makes the two templates and AddHud takes them, builds the display's parts under the prey and
 * fills the controller's references. AddHud stores the template references as they are, so
 * displays given the same HudTemplates share one indicator and one badge template.
 */
#include "minigame/tests/support/HudFixture.h"

namespace Tarsk::Minigame::Testing {

HudTemplates MakeHudTemplates() {
    using Engine::SceneObject;
    HudTemplates t;
    t.indicator = SceneObject::CreateUI("DamageTemplate")->AddComponent<Controllers::DamageIndicator>();
    t.indicator->damageText =
        SceneObject::CreateUI("Text", t.indicator->transform())->AddComponent<Engine::TextLabel>();
    t.badge = SceneObject::CreateUI("BadgeTemplate")->AddComponent<Controllers::TargetScorePraise>();
    t.badge->scoreText =
        SceneObject::CreateUI("Text", t.badge->transform())->AddComponent<Engine::TextLabel>();
    t.badge->comboLevelStateSwitch =
        MakeSwitch({"x1_combo", "x2_combo", "x3_combo", "x4_combo"}, t.badge->transform());
    return t;
}

Engine::Ref<Controllers::PreyHUDController> AddHud(Controllers::PreyController& prey, const HudTemplates& t) {
    using Engine::SceneObject;
    auto root = SceneObject::CreateUI("Display", prey.transform());
    auto hud = root->AddComponent<Controllers::PreyHUDController>();
    // Parents each part to the display's root, so the parts hang below the prey with it.
    auto child = [&](const char* name) { return SceneObject::CreateUI(name, root->transform()); };
    hud->damageIndicatorTemplate = t.indicator;
    hud->targetScorePraiseTemplate = t.badge;
    hud->masterStateSwitch = MakeSwitch({"Stealth", "Regular"}, root->transform());
    hud->hitStateSwitch = MakeSwitch({"on", "off"}, root->transform());
    hud->weakPointStateSwitch = MakeSwitch({"on", "off"}, root->transform());
    hud->isLureTargetStateSwitch = MakeSwitch({"LureTarget", "NotLureTarget"}, root->transform());
    auto pivot = child("Pivot");
    // The group sits on the same object that becomes pivotRect, not on a child or on the root.
    pivot->AddComponent<Engine::CanvasGroup>();
    hud->pivotRect = pivot->rectTransform();
    hud->targetScorePraiseAnchor = child("BadgeAnchor")->transform();
    hud->damageIndicatorAnchor = child("DamageAnchor")->transform();
    hud->nameText = child("Name")->AddComponent<Engine::TextLabel>();
    hud->hpText = child("Hp")->AddComponent<Engine::TextLabel>();
    auto stars = child("Stars");
    for (int i = 0; i < 3; ++i)
        SceneObject::CreateUI("Star", stars->transform());
    hud->starsContainer = stars->transform();
    // The element is the whole bar and hpBar only the fill inside it, so the two references must
    // not be swapped.
    hud->hpBarElement = child("Bar");
    hud->hpBar = SceneObject::CreateUI("Fill", hud->hpBarElement->transform())->rectTransform();
    hud->scoreRatingStateSwitch = MakeSwitch({"Better", "Worse", "Neutral", "Invisible"}, root->transform());
    hud->preyScoreText = child("Score")->AddComponent<Engine::TextLabel>();
    // Replaces whatever display the prey held before.
    prey.hudController = hud;
    return hud;
}

} // namespace Tarsk::Minigame::Testing
