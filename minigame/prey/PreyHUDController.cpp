/*
 * Keeps the display shown over one prey in step with that prey's model, the hunt and the camera.
 * Setup binds the three and leaves the display hidden until SetStealthMode or SetRegularMode shows
 * it. From then on data arrives in two ways: events from the prey, scoring and hunt models change
 * texts, switches and rented pop-ups, while Update moves the display with the prey's head and ends
 * the hit blink. The handlers stay attached across pooled reuse until Unsubscribe runs, which
 * happens at the next Setup or on destruction.
 */
#include "minigame/prey/PreyHUDController.h"

#include "engine/base/Format.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "game/context/IContext.h"
#include "game/context/ILockitSystem.h"
#include "game/context/Pool.h"
#include "game/player/IPlayerSystem.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/TargetScorePraise.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/prey/DamageIndicator.h"
#include "minigame/prey/PreyController.h"

namespace Tarsk::Controllers {

namespace {
// A switch that is not assigned is skipped, so callers need no null check of their own.
void ChangeState(const Engine::Ref<PreyHUDController::Switch>& stateSwitch, const char* state) {
    if (stateSwitch) stateSwitch->ChangeState(std::string(state));
}
} // namespace

PreyHUDController::~PreyHUDController() = default;

void PreyHUDController::OnDestroy() { Unsubscribe(); }

// Works on the model, hunt and scoring still held from the last Setup, so it has to run before
// those fields are overwritten. The hit-point listener captures a raw this and must be gone before
// the object is. Cancelling the death step keeps a hide left over from the earlier prey from
// blanking a display already bound to a new one.
void PreyHUDController::Unsubscribe() {
    if (deathStep) {
        deathStep->Cancel();
        deathStep.reset();
    }
    if (model) {
        model->Hp()->RemoveUpdateListener(hpHandle);
        model->damageTaken.Remove(this, &PreyHUDController::OnDamageTaken);
        model->die.Remove(this, &PreyHUDController::OnDie);
    }
    hpHandle = 0;
    if (scoring) scoring->scoreForPreyKill.Remove(this, &PreyHUDController::OnPreyKilled);
    scoring.reset();
    if (minigameModel) minigameModel->firstShot.Remove(this, &PreyHUDController::OnFirstShot);
}

void PreyHUDController::Setup(const std::shared_ptr<IContext>& context,
                              const std::shared_ptr<Model::MinigameModel>& hunt,
                              const std::shared_ptr<Model::PreyModel>& preyModel, PreyController& preyController) {
    // A pooled HUD's earlier hunt raises nothing more; its handler lists should not keep growing.
    Unsubscribe();
    minigameModel = hunt;
    model = preyModel;
    controller = Engine::Ref<PreyController>::FromObject(&preyController);
    if (hpBarElement) hpBarElement->SetActive(false);
    camera = {};
    if (context)
        if (auto location = context->Get<Systems::LocationSystem>())
            if (location->CameraController) camera = location->CameraController->Camera();
    // The hunt's player camera is only a fallback for when the location system yields none.
    if (!camera && minigameModel && minigameModel->PlayerCamera()) camera = minigameModel->PlayerCamera()->Camera();

    if (model) {
        hpHandle = model->Hp()->AddUpdateListener([this](const float& hp) { OnUpdateHp(hp); });
        model->damageTaken.Add(this, &PreyHUDController::OnDamageTaken);
        model->die.Add(this, &PreyHUDController::OnDie);
    }
    if (minigameModel) {
        // The scoring model is kept so that Unsubscribe removes the handler from the same object
        // it was added to.
        scoring = minigameModel->ScoringModel();
        scoring->scoreForPreyKill.Add(this, &PreyHUDController::OnPreyKilled);
        minigameModel->firstShot.Add(this, &PreyHUDController::OnFirstShot);
    }
    if (model) {
        // Fills the text and bar with the present value at once, without waiting for the next
        // hit-point update.
        OnUpdateHp(model->Hp()->Value());
        // Child order matters: with five children and Stars() of 3, children 0 to 2 are shown and
        // 3 and 4 hidden.
        if (starsContainer)
            for (int i = 0; i < starsContainer->childCount(); ++i)
                starsContainer->GetChild(i)->sceneObject()->SetActive(i < model->Stars());
        if (nameText && context && model->Content())
            if (auto lockit = context->Get<Systems::ILockitSystem>()) nameText->SetText(lockit->GetLockit(model->Content()->titleId));
    }
    ChangeState(hitStateSwitch, "off");
    ChangeState(weakPointStateSwitch, "off");
    pool = context ? context->Get<Utils::Pool>() : nullptr;
    playerSystem = context ? context->Get<Systems::IPlayerSystem>() : nullptr;
    SetIsVisible(false);
    didFirstShot = false;
    lastHitTime = -1;
}

bool PreyHUDController::IsVisible() const {
    if (!pivotRect) return false;
    auto group = pivotRect->GetComponent<Engine::CanvasGroup>();
    return group && group->alpha() > 0;
}

// Visibility is the canvas group's alpha. The scene object stays active, so a hidden display still
// takes events and follows the head.
void PreyHUDController::SetIsVisible(bool visible) {
    if (!pivotRect) return;
    if (auto group = pivotRect->GetComponent<Engine::CanvasGroup>()) group->SetAlpha(visible ? 1.0f : 0.0f);
}

// The switch itself holds the aimed state; without a switch the answer is false.
bool PreyHUDController::IsWeakPointAimed() const {
    return weakPointStateSwitch && weakPointStateSwitch->CurrentState() == std::optional<std::string>("on");
}

void PreyHUDController::SetIsWeakPointAimed(bool aimed) { ChangeState(weakPointStateSwitch, aimed ? "on" : "off"); }

bool PreyHUDController::PreyLives() const { return model && !model->IsDead(); }

// Once the hunt's first shot has been fired this mode still sets its switches but leaves the
// display hidden, whereas SetRegularMode depends only on the prey being alive.
void PreyHUDController::SetStealthMode() {
    ChangeState(masterStateSwitch, "Stealth");
    bool lureTarget = false;
    if (minigameModel && model)
        if (const auto& player = minigameModel->PlayerModel())
            if (const auto& lure = player->EquippedLure()->Value())
                lureTarget = lure->Id()->Value().has_value() && lure->Id()->Value() == model->Id();
    ChangeState(isLureTargetStateSwitch, lureTarget ? "LureTarget" : "NotLureTarget");
    SetIsVisible(PreyLives() && !didFirstShot);
}

void PreyHUDController::SetRegularMode() {
    ChangeState(isLureTargetStateSwitch, "NotLureTarget");
    ChangeState(masterStateSwitch, "Regular");
    SetIsVisible(PreyLives());
}

void PreyHUDController::SetRadarInspected() {
    if (!model) return;
    if (preyScoreText) preyScoreText->SetText(Engine::Format("{0}", model->Score()));
    // Stays "Neutral" without a player, a prey id or an earlier best hunt, and also on equal
    // scores. With a best of 80, a prey worth 100 gives "Better" and one worth 60 gives "Worse".
    const char* rating = "Neutral";
    std::shared_ptr<Model::IPlayerModel> player = playerSystem ? playerSystem->Player() : nullptr;
    if (player && model->Id())
        if (auto best = player->GetBestHunt(*model->Id())) {
            if (best->Score() < model->Score())
                rating = "Better";
            else if (best->Score() > model->Score())
                rating = "Worse";
        }
    ChangeState(scoreRatingStateSwitch, rating);
}

void PreyHUDController::SetNotRadarInspected() {
    if (preyScoreText) preyScoreText->SetText("");
    ChangeState(scoreRatingStateSwitch, "Invisible");
}

void PreyHUDController::OnUpdateHp(float hp) {
    if (!model) return;
    const float maxHp = model->MaxHp();
    if (hpText) hpText->SetText(Engine::Format("{0}/{1}", Engine::Mathf::RoundToInt(hp), Engine::Mathf::RoundToInt(maxHp)));
    // The bar uses the unrounded ratio: 25 of 100 hit points puts its right anchor at 0.25.
    if (hpBar) hpBar->SetAnchorMax(Engine::Vector2(hp / maxHp, 1));
}

void PreyHUDController::OnDamageTaken(Model::PreyModel&, float damage) {
    // A further hit during the blink overwrites this time, so the blink lasts from the latest hit.
    lastHitTime = Engine::Time::time();
    ChangeState(hitStateSwitch, "on");
    if (hpBarElement) hpBarElement->SetActive(true);
    if (pool && damageIndicatorTemplate)
        if (auto indicator = pool->Rent<DamageIndicator>(damageIndicatorTemplate->sceneObject(), damageIndicatorAnchor))
            indicator->Setup(damage);
}

void PreyHUDController::OnPreyKilled(Engine::Ref<PreyController> prey, int totalScore) {
    // The scoring event belongs to the whole hunt, so kills of other prey are dropped here.
    if (!controller || prey != controller) return;
    if (!pool || !targetScorePraiseTemplate || !scoring) return;
    if (auto badge = pool->Rent<TargetScorePraise>(targetScorePraiseTemplate->sceneObject(), targetScorePraiseAnchor))
        badge->Setup(totalScore, scoring->ComboLevelIndex(), pivotRect);
}

void PreyHUDController::OnDie(Model::PreyModel&) {
    if (deathStep) deathStep->Cancel();
    deathStep = std::make_shared<Engine::CancellationTokenSource>();
    HideAfterDeath(Engine::Ref<PreyHUDController>::FromObject(this), deathStep->Token()).Forget();
}

// Static, holding a reference instead of this, because the display may be destroyed or set up anew
// during the wait; both the reference and the token are therefore tested after it.
Engine::Task<> PreyHUDController::HideAfterDeath(Engine::Ref<PreyHUDController> hud, Engine::CancellationToken token) {
    // Waits for the next frame, so whatever the kill shows over the prey is rented while it is shown.
    Engine::Task<> wait = Engine::NextFrame(Engine::PlayerLoopTiming::Update);
    co_await wait;
    if (hud && !token.IsCancellationRequested()) hud->SetIsVisible(false);
}

void PreyHUDController::OnFirstShot() { didFirstShot = true; }

void PreyHUDController::Update() {
    // A dead prey is no longer followed, so the display keeps its last place until HideAfterDeath
    // hides it.
    if (!model || model->IsDead()) return;
    if (pivotRect && camera && controller && controller->HeadPlacement()) {
        const Engine::Vector3 point = camera->WorldToViewportPoint(controller->HeadPlacement()->position());
        const Engine::Vector2 anchor(point.x, point.y);
        // Equal minimum and maximum anchors pin the pivot to the single viewport point of the
        // head.
        pivotRect->SetAnchorMin(anchor);
        pivotRect->SetAnchorMax(anchor);
    }
    // A lastHitTime of -1 means no blink is running. With a hitBlinkTime of 0.2, a hit at 10.0 is
    // switched off in the first frame later than 10.2.
    if (lastHitTime > 0 && Engine::Time::time() - lastHitTime > hitBlinkTime) {
        ChangeState(hitStateSwitch, "off");
        lastHitTime = -1;
    }
}

} // namespace Tarsk::Controllers

// The stored fields of PreyHUDController's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::PreyHUDController, Engine::Behaviour, damageIndicatorTemplate,
                             targetScorePraiseTemplate, masterStateSwitch, hitStateSwitch, weakPointStateSwitch,
                             isLureTargetStateSwitch, pivotRect, targetScorePraiseAnchor, damageIndicatorAnchor,
                             nameText, hpText, starsContainer, hpBar, hpBarElement, hitBlinkTime,
                             scoreRatingStateSwitch, preyScoreText)
