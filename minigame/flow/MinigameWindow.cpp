/*
 * Connects one hunt model at a time to the heads-up window. Setup drops the listeners of an
 * earlier model, registers new ones and brings the layout to its starting state; from then on the
 * model's events drive the texts, crosshair, barrier gauge, safe area and final call-out.
 * StopListening is the single place where listeners are removed, and it is called from set-up,
 * exit, destruction and the destructor, so it has to stand repeated calls.
 */
#include "minigame/flow/MinigameWindow.h"

#include <string>
#include <utility>

#include "engine/math/Vector2.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Project::Code::States {

using Tarsk::Model::AimInfo;
using Tarsk::Model::HandMode;
using Tarsk::Model::MinigameModel;
using Tarsk::Systems::MinigamePhase;

MinigameWindow::~MinigameWindow() { StopListening(); }

void MinigameWindow::Setup(std::shared_ptr<MinigameModel> model) {
    MinigameWindowBase::Setup(model);
    // A window set up again leaves its earlier model first.
    StopListening();
    // A null model leaves the window listening to nothing and its layout as it was.
    if (!model) return;
    // Holding the model and, below, its barrier keeps both alive until StopListening, which needs
    // the very objects the handles came from.
    listenedModel = model;

    updateListener = model->update.Add([this](MinigameModel& m) { OnUpdate(m); });
    listenedBarrier = model->BarrierModel();
    if (listenedBarrier) barrierListener = listenedBarrier->damaged.Add([this] { OnBarrierUpdate(); });

    crosshair = model->CrosshairInstance();
    // Cleared first, so a model without a crosshair does not leave the window driving the switch
    // of the previous one.
    crosshairStateSwitch = {};
    if (crosshair) {
        if (CrosshairParent) crosshair->transform()->SetParent(CrosshairParent->transform(), false);
        if (auto rect = crosshair->rectTransform()) rect->SetAnchoredPosition(Engine::Vector2(0, 0));
        crosshairStateSwitch = crosshair->GetComponentInChildren<Tarsk::Views::StateSwitch::TarskStateSwitch>();
    }

    if (barrierToggle) barrierToggle->SetIsVisible(false);
    if (barrierInfoElement && listenedBarrier) barrierInfoElement->Setup(listenedBarrier);

    aimListener = model->OnCurrentPreyAimingDataUpdated.Add([this](const AimInfo& info) { OnCrosshairStateChanged(info); });
    if (const auto& safeArena = model->SafeArena())
        safeAreaListener = safeArena->AddUpdateListener([this](const Engine::Rect& rect) { OnSafeArenaChanged(rect); });

    // A duration of 0 also kills a fade still running from an earlier hunt.
    SetVignette(0, 0);

    // Right is used when the model has no player settings or the settings have no hand mode.
    HandMode handMode = HandMode::Right;
    if (const auto& playerSettings = model->PlayerSettingsModel())
        if (auto mode = playerSettings->HandMode()) handMode = mode->Value();
    SetLeftOrRightHandedness(handMode);

    if (shootButtonAnimation) shootButtonAnimation->Play();
    if (radarPanelAnimation) radarPanelAnimation->Play();

    // The listener above serves later changes; the area as it stands now is applied here.
    if (notch && model->SafeArena()) notch->Setup(model->SafeArena()->Value());
}

Engine::Task<> MinigameWindow::OnEnter(Engine::CancellationToken cancellationToken) {
    return MinigameWindowBase::OnEnter(std::move(cancellationToken));
}

Engine::Task<> MinigameWindow::OnExit() {
    StopListening();
    // The reference is cleared after the destroy, so a second exit finds nothing to destroy.
    if (callOut) Engine::Object::Destroy(callOut);
    callOut = {};
    return MinigameWindowBase::OnExit();
}

void MinigameWindow::OnDestroy() {
    StopListening();
    MinigameWindowBase::OnDestroy();
}

void MinigameWindow::SetVignette(float percent, float duration) {
    if (!vignette) return;
    // Done before either branch: a fade left running would overwrite the alpha set at once, or
    // compete with the new fade.
    Engine::Tweens::Kill(vignette);
    if (duration <= 0) {
        Engine::Color color = vignette->color();
        // The value goes straight into the alpha, so 0.4 means 40% opaque. Red, green and blue are
        // kept.
        color.a = percent;
        vignette->SetColor(color);
        return;
    }
    Engine::TweenFade(vignette, percent, duration);
}

void MinigameWindow::SetLeftOrRightHandedness(HandMode handedness) {
    // Used as anchor and pivot alike, so the panel's own edge meets the same edge of its parent.
    // Left gives 0 for the shoot button and 1 for the radar panel; Right gives 1 and 0.
    const float shootX = handedness == HandMode::Left ? 0.0f : 1.0f;
    const float radarX = 1.0f - shootX;
    if (shootButton) {
        const Engine::Vector2 corner(shootX, 0);
        shootButton->SetAnchorMin(corner);
        shootButton->SetAnchorMax(corner);
        shootButton->SetPivot(corner);
        shootButton->SetAnchoredPosition(Engine::Vector2(0, 0));
    }
    if (radarPanel) {
        // Read, changed in x only and written back, so the vertical layout from the template
        // survives.
        Engine::Vector2 min = radarPanel->anchorMin();
        Engine::Vector2 max = radarPanel->anchorMax();
        Engine::Vector2 pivot = radarPanel->pivot();
        Engine::Vector2 position = radarPanel->anchoredPosition();
        min.x = radarX;
        max.x = radarX;
        pivot.x = radarX;
        position.x = 0;
        radarPanel->SetAnchorMin(min);
        radarPanel->SetAnchorMax(max);
        radarPanel->SetPivot(pivot);
        radarPanel->SetAnchoredPosition(position);
    }
}

void MinigameWindow::OnUpdate(MinigameModel& model) {
    switch (model.Phase()) {
    case MinigamePhase::Preparation:
    case MinigamePhase::Stealth:
    case MinigamePhase::Rush:
        if (aimOrShootText) aimOrShootText->SetText(std::string(SHOOT_TEXT));
        break;
    case MinigamePhase::End: {
        const Engine::Ref<Engine::SceneObject>& callOutTemplate =
            model.AllPreysDead() ? allPreyDeadCallOut : escapedCallOut;
        // An earlier call-out goes first, so repeated updates in the End phase leave one on screen
        // rather than a stack. If the chosen template is not set, none is shown.
        if (callOut) Engine::Object::Destroy(callOut);
        callOut = {};
        if (callOutTemplate) {
            // The templates may be kept inactive beside the window; the call-out itself is shown.
            callOut = Engine::Object::Instantiate(callOutTemplate, transform());
            callOut->SetActive(true);
        }
        if (hudFadeOutAnim) hudFadeOutAnim->Play();
        break;
    }
    default:
        break;
    }
}

// Runs on each damage event; showing the gauge is all it does, as the element was given the
// barrier in Setup.
void MinigameWindow::OnBarrierUpdate() {
    if (barrierToggle) barrierToggle->SetIsVisible(true);
}

void MinigameWindow::OnCrosshairStateChanged(const AimInfo& aimInfo) {
    if (!crosshairStateSwitch) return;
    // The weak point is tested first, so a record with both flags set gives "overWeakpoint" and
    // not "overTarget".
    std::string_view state = aimInfo.isWeakPointAimed        ? CROSSHAIR_OVER_WEAKPOINT
                             : aimInfo.isRayCastHittingAPrey ? CROSSHAIR_OVER_PREY
                                                             : CROSSHAIR_OVER_NOTHING;
    const auto& current = crosshairStateSwitch->CurrentState();
    // Aiming records arrive far more often than the state changes, so an unchanged state is not
    // applied again.
    if (current && *current == state) return;
    crosshairStateSwitch->ChangeState(std::string(state));
}

void MinigameWindow::OnSafeArenaChanged(const Engine::Rect& rect) {
    if (notch) notch->Setup(rect);
}

// A handle of 0 means not registered. Handles are zeroed and both pointers released at the end,
// which turns a further call into a no-op.
void MinigameWindow::StopListening() {
    if (listenedModel) {
        if (updateListener) listenedModel->update.Remove(updateListener);
        if (aimListener) listenedModel->OnCurrentPreyAimingDataUpdated.Remove(aimListener);
        if (safeAreaListener && listenedModel->SafeArena())
            listenedModel->SafeArena()->RemoveUpdateListener(safeAreaListener);
    }
    if (listenedBarrier && barrierListener) listenedBarrier->damaged.Remove(barrierListener);
    listenedModel.reset();
    listenedBarrier.reset();
    updateListener = aimListener = barrierListener = safeAreaListener = 0;
}

} // namespace Project::Code::States

// The stored fields of MinigameWindow's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Project::Code::States::MinigameWindow, MinigameWindowBase, shootButton, radarPanel,
                             shootButtonAnimation, radarPanelAnimation, notch, CrosshairParent, aimOrShootText,
                             barrierInfoElement, allPreyDeadCallOut, escapedCallOut, hudFadeOutAnim, barrierToggle,
                             vignette)
