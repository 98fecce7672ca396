#pragma once
// The hunt's heads-up window, bound to the hunt model: the shoot button and the radar panel placed by
// the player's hand mode, the crosshair that follows each frame's aiming record, the barrier gauge
// (hidden until the barrier first loses hit points), the screen-edge vignette the phases fade, and the
// call-out made when the hunt ends. The flow opens it through the window system with the model.
#include <memory>
#include <string_view>

#include "engine/animation/SequencePlayer.h"
#include "engine/base/Event.h"
#include "engine/math/Rect.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/player/PlayerSettings.h"
#include "game/ui/AnimToggle.h"
#include "game/ui/NotchAdjuster.h"
#include "game/ui/TarskStateSwitch.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/prey/BarrierInfoElement.h"
#include "ui/connector/BaseWindow.h"

namespace Project::Code::States {

using MinigameWindowBase = ZEV::LibraryConnector::BaseWindow<std::shared_ptr<Tarsk::Model::MinigameModel>>;

class MinigameWindow : public MinigameWindowBase {
public:
    static constexpr std::string_view SHOOT_TEXT = "SHOOT";
    static constexpr std::string_view CROSSHAIR_OVER_WEAKPOINT = "overWeakpoint";
    static constexpr std::string_view CROSSHAIR_OVER_PREY = "overTarget";
    static constexpr std::string_view CROSSHAIR_OVER_NOTHING = "noTarget";

    MinigameWindow() = default;
    ~MinigameWindow() override;

    // Set on the window's template.
    Engine::Ref<Engine::RectTransform> shootButton;
    Engine::Ref<Engine::RectTransform> radarPanel;
    Engine::Ref<Engine::SequencePlayer> shootButtonAnimation;
    Engine::Ref<Engine::SequencePlayer> radarPanelAnimation;
    Engine::Ref<Tarsk::Code::Notch::View::NotchAdjuster> notch;
    Engine::Ref<Engine::SceneObject> CrosshairParent;
    // The model's crosshair instance, taken at set-up.
    Engine::Ref<Engine::SceneObject> crosshair;
    Engine::Ref<Engine::TextLabel> aimOrShootText;
    Engine::Ref<Tarsk::View::BarrierInfoElement> barrierInfoElement;
    Engine::Ref<Engine::SceneObject> allPreyDeadCallOut;
    Engine::Ref<Engine::SceneObject> escapedCallOut;
    Engine::Ref<Engine::SequencePlayer> hudFadeOutAnim;
    Engine::Ref<Tarsk::Utils::AnimToggle> barrierToggle;
    Engine::Ref<Engine::Image> vignette;
    // The call-out made at the end of the hunt (destroyed with the window's exit).
    Engine::Ref<Engine::SceneObject> callOut;
    // The first state switch of the crosshair, taken at set-up.
    Engine::Ref<Tarsk::Views::StateSwitch::TarskStateSwitch> crosshairStateSwitch;

    // The base's set-up, then: listens to the model and its barrier, takes the crosshair under
    // CrosshairParent, hides the barrier gauge and sets it up, listens to the aiming record and the
    // safe area, clears the vignette at once, places the buttons for the player's hand mode (read
    // once here), plays both animations and fits the layout into the safe area.
    void Setup(std::shared_ptr<Tarsk::Model::MinigameModel> model) override;
    // The base window's entering.
    Engine::Task<> OnEnter(Engine::CancellationToken cancellationToken) override;
    // Stops listening, destroys the call-out if one was made, then the base window's exit.
    Engine::Task<> OnExit() override;

    // Fades the vignette's alpha to `percent` over `duration` seconds; 0 seconds (or less) sets it at
    // once. A new fade replaces the one still running.
    void SetVignette(float percent, float duration);
    // Right: the shoot button in the bottom-right corner, the radar panel on the left; Left: the
    // mirror. Both anchored at 0 horizontally; the radar panel keeps its vertical values.
    void SetLeftOrRightHandedness(Tarsk::Model::HandMode handedness);

    ENGINE_DECLARE_FIELDS(MinigameWindow)

protected:
    void OnDestroy() override;

private:
    void OnUpdate(Tarsk::Model::MinigameModel& model);
    void OnBarrierUpdate();
    void OnCrosshairStateChanged(const Tarsk::Model::AimInfo& aimInfo);
    void OnSafeArenaChanged(const Engine::Rect& rect);
    void StopListening();

    std::shared_ptr<Tarsk::Model::MinigameModel> listenedModel;
    std::shared_ptr<Tarsk::Model::BarrierModel> listenedBarrier;
    Engine::EventHandle updateListener = 0;
    Engine::EventHandle aimListener = 0;
    Engine::EventHandle barrierListener = 0;
    Engine::EventHandle safeAreaListener = 0;
};

} // namespace Project::Code::States
