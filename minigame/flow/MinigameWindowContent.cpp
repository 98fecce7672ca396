/*
 * Builds the hunt window's object tree in code and registers the builder with the asset registry
 * under the window's address. Small helpers create the rectangles, labels, pops and fades; the
 * builder nests them and stores references to the finished parts in the window, the gauge's info
 * element and its toggle. Those references are the only link between the tree and the code that
 * animates it, so a part that is added or renamed needs its field set here too.
 */
#include "minigame/flow/MinigameWindowContent.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/animation/SequenceStep.h"
#include "engine/assets/Assets.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/AnimToggle.h"
#include "game/ui/NotchAdjuster.h"
#include "minigame/flow/MinigameWindow.h"
#include "minigame/prey/BarrierInfoElement.h"

namespace Project::Code::States {

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;

// Anchors on opposite corners with a zero size delta make the rectangle match its parent at every
// size. An empty parent gives a root object.
Ref<SceneObject> Stretched(const std::string& name, const Ref<Engine::Transform>& parent) {
    auto object = SceneObject::CreateUI(name, parent);
    auto rect = object->rectTransform();
    rect->SetAnchorMin(Vector2(0, 0));
    rect->SetAnchorMax(Vector2(1, 1));
    rect->SetSizeDelta(Vector2(0, 0));
    return object;
}

// Both anchors sit on one point, so `size` is the real size and `position` the offset of the pivot
// from that point. The barrier gauge, with anchor and pivot (0.5, 1) and position (0, -24), hangs
// with its top edge 24 units below its parent's top.
Ref<SceneObject> Placed(const std::string& name, const Ref<Engine::Transform>& parent, Vector2 anchor, Vector2 pivot,
                        Vector2 size, Vector2 position = Vector2(0, 0)) {
    auto object = SceneObject::CreateUI(name, parent);
    auto rect = object->rectTransform();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

Ref<Engine::TextLabel> Label(const std::string& name, const Ref<Engine::Transform>& parent, const std::string& text,
                             float size) {
    auto label = Stretched(name, parent)->AddComponent<Engine::TextLabel>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    return label;
}

// A short pop of the object's scale, played once.
Ref<Engine::SequencePlayer> PopIn(const Ref<SceneObject>& object) {
    auto player = object->AddComponent<Engine::SequencePlayer>();
    auto pop = object->AddComponent<Engine::PunchScaleStep>();
    pop->target = object->transform();
    pop->end = Engine::Vector3(0.15f, 0.15f, 0);
    pop->duration = 0.35f;
    pop->vibrato = 4;
    // Adding the step as a component does not enter it in the sequence; this does.
    player->steps.push_back(pop);
    return player;
}

// A player on its own child of `owner` that fades the canvas group to `alpha`.
Ref<Engine::SequencePlayer> Fade(const std::string& name, const Ref<SceneObject>& owner,
                                 const Ref<Engine::CanvasGroup>& group, float alpha, float duration) {
    // The separate child keeps the fade's player off the owner, so an owner that looks up the
    // first player on itself does not find a fade.
    auto object = SceneObject::CreateUI(name, owner->transform());
    auto player = object->AddComponent<Engine::SequencePlayer>();
    auto fade = object->AddComponent<Engine::CanvasGroupFadeStep>();
    fade->target = group;
    fade->end = alpha;
    fade->duration = duration;
    player->steps.push_back(fade);
    return player;
}

// Returned inactive, as a template to copy. Its canvas group starts opaque, and the pop is set to
// play on awake, so no caller has to start it.
Ref<SceneObject> CallOut(const std::string& name, const Ref<Engine::Transform>& parent, const std::string& text) {
    auto object = Placed(name, parent, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(900, 220));
    auto background = object->AddComponent<Engine::Image>();
    background->SetColor(Engine::Color(0, 0, 0, 0.6f));
    Label("Text", object->transform(), text, 96);
    auto group = object->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(1);
    PopIn(object)->playOnAwake = true;
    object->SetActive(false);
    return object;
}

} // namespace

std::string MinigameWindowAddress() {
    std::string address = "MinigameWindow";
    address += Engine::Assets::templateExtension;
    return address;
}

Ref<SceneObject> BuildMinigameWindowTemplate() {
    // The window has no parent yet; whoever instantiates the template places it.
    auto root = Stretched("MinigameWindow", {});
    auto window = root->AddComponent<MinigameWindow>();

    auto vignetteObject = Stretched("Vignette", root->transform());
    window->vignette = vignetteObject->AddComponent<Engine::Image>();
    // Only the alpha is 0: the dark red is already set, so a fade needs to change nothing but the
    // alpha.
    window->vignette->SetColor(Engine::Color(0.35f, 0, 0, 0));
    // The image covers the whole screen and would otherwise take the touches meant for the
    // controls.
    window->vignette->SetRaycastTarget(false);

    auto hud = Stretched("Hud", root->transform());
    window->notch = hud->AddComponent<Tarsk::Code::Notch::View::NotchAdjuster>();
    // One group over the whole HUD, so a single alpha fades the crosshair, button, radar and gauge
    // together.
    auto hudGroup = hud->AddComponent<Engine::CanvasGroup>();
    window->hudFadeOutAnim = Fade("HudFadeOut", hud, hudGroup, 0, 0.5f);

    // Zero size: it serves as a point at the centre, not as an area.
    window->CrosshairParent =
        Placed("CrosshairParent", hud->transform(), Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0, 0));

    auto shoot = Placed("ShootButton", hud->transform(), Vector2(1, 0), Vector2(1, 0), Vector2(260, 260));
    shoot->AddComponent<Engine::Image>()->SetColor(Engine::Color(1, 1, 1, 0.8f));
    window->shootButton = shoot->rectTransform();
    window->aimOrShootText = Label("AimOrShootText", shoot->transform(), std::string(MinigameWindow::SHOOT_TEXT), 48);
    window->shootButtonAnimation = PopIn(shoot);

    // The left edge touches the parent's left side and the pivot lies at 55 % of the height: in a
    // parent 1000 high the panel spans 390 to 710.
    auto radar = Placed("RadarPanel", hud->transform(), Vector2(0, 0.55f), Vector2(0, 0.5f), Vector2(320, 320),
                        Vector2(0, 0));
    window->radarPanel = radar->rectTransform();
    window->radarPanelAnimation = PopIn(radar);

    auto gauge = Placed("BarrierGauge", hud->transform(), Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(420, 64),
                        Vector2(0, -24));
    auto gaugeGroup = gauge->AddComponent<Engine::CanvasGroup>();
    // Hidden by alpha while the object stays active; the toggle's Show fade brings it up to 1.
    gaugeGroup->SetAlpha(0);
    auto barBack = Stretched("HpBarBackground", gauge->transform());
    barBack->AddComponent<Engine::Image>()->SetColor(Engine::Color(0, 0, 0, 0.5f));
    auto bar = Stretched("HpBar", barBack->transform());
    bar->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.9f, 0.75f, 0.2f, 1));
    // The gauge plays the first player on its own object at every hit.
    PopIn(gauge);
    auto info = gauge->AddComponent<Tarsk::View::BarrierInfoElement>();
    info->hpText = Label("HpText", gauge->transform(), "", 32);
    info->hpBarRect = bar->rectTransform();
    window->barrierInfoElement = info;
    auto toggle = gauge->AddComponent<Tarsk::Utils::AnimToggle>();
    // Both fades drive the same group towards opposite ends, each from its own child, which leaves
    // the pop as the only player on the gauge itself.
    toggle->showAnim = Fade("Show", gauge, gaugeGroup, 1, 0.25f);
    toggle->hideAnim = Fade("Hide", gauge, gaugeGroup, 0, 0.25f);
    window->barrierToggle = toggle;

    // The call-outs hang under the root, not under the HUD, so the HUD's fade-out does not take
    // them along.
    window->allPreyDeadCallOut = CallOut("AllPreyDownCallOut", root->transform(), "ALL PREY DOWN");
    window->escapedCallOut = CallOut("EscapedCallOut", root->transform(), "ESCAPED");
    return root;
}

void RegisterMinigameWindowTemplate() {
    // A function is registered, not a finished tree: each call of it builds a new set of objects.
    Engine::Assets::RegisterTemplate(MinigameWindowAddress(), [] { return BuildMinigameWindowTemplate(); });
}

} // namespace Project::Code::States
