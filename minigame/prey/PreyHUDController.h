#pragma once
// The small display over a prey's head: name, stars and hit-point bar, the hit blink, the weak-point
// marker, whether it is the lure's target, a damage number per hit, the kill score badge, and under
// the radar the prey's score against the player's best. The prey controller sets it up and switches
// its modes; the radar marks the inspected prey.
#include <memory>

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskStateSwitch.h"
#include "minigame/flow/TargetScorePraise.h"
#include "minigame/prey/DamageIndicator.h"

namespace Tarsk {
class IContext;
}
namespace Tarsk::Utils {
class Pool;
}
namespace Tarsk::Systems {
class IPlayerSystem;
}
namespace Tarsk::Model {
class MinigameModel;
class PreyModel;
class ScoringModel;
} // namespace Tarsk::Model

namespace Tarsk::Controllers {

class PreyController;

class PreyHUDController : public Engine::Behaviour {
public:
    using Switch = Views::StateSwitch::TarskStateSwitch;

    ~PreyHUDController() override;

    // Settings.
    Engine::Ref<DamageIndicator> damageIndicatorTemplate;
    Engine::Ref<TargetScorePraise> targetScorePraiseTemplate;
    // "Stealth", "Regular".
    Engine::Ref<Switch> masterStateSwitch;
    // "on", "off": the hit blink.
    Engine::Ref<Switch> hitStateSwitch;
    // "on", "off": a weak point is aimed at.
    Engine::Ref<Switch> weakPointStateSwitch;
    // "LureTarget", "NotLureTarget".
    Engine::Ref<Switch> isLureTargetStateSwitch;
    // The display's root over the head; the opacity of its group is the visibility.
    Engine::Ref<Engine::RectTransform> pivotRect;
    Engine::Ref<Engine::Transform> targetScorePraiseAnchor;
    Engine::Ref<Engine::Transform> damageIndicatorAnchor;
    Engine::Ref<Engine::TextLabel> nameText;
    Engine::Ref<Engine::TextLabel> hpText;
    // One child per star.
    Engine::Ref<Engine::Transform> starsContainer;
    Engine::Ref<Engine::RectTransform> hpBar;
    // The whole bar, hidden until the first damage.
    Engine::Ref<Engine::SceneObject> hpBarElement;
    float hitBlinkTime = 0.1f;
    // "Better", "Worse", "Neutral", "Invisible".
    Engine::Ref<Switch> scoreRatingStateSwitch;
    Engine::Ref<Engine::TextLabel> preyScoreText;

    // A HUD set up before first leaves its previous prey and hunt.
    virtual void Setup(const std::shared_ptr<IContext>& context, const std::shared_ptr<Model::MinigameModel>& minigameModel,
                       const std::shared_ptr<Model::PreyModel>& model, PreyController& preyController);
    virtual void SetRadarInspected();
    virtual void SetNotRadarInspected();
    virtual void SetStealthMode();
    virtual void SetRegularMode();
    bool IsVisible() const;
    virtual void SetIsVisible(bool visible);
    void Hide() { SetIsVisible(false); }
    bool IsWeakPointAimed() const;
    virtual void SetIsWeakPointAimed(bool aimed);

    void OnUpdateHp(float hp);
    void OnDamageTaken(Model::PreyModel& model, float damage);
    void OnDie(Model::PreyModel& model);
    void OnPreyKilled(Engine::Ref<PreyController> prey, int totalScore);
    void OnFirstShot();

    const std::shared_ptr<Model::PreyModel>& Model() const { return model; }
    const Engine::Ref<Engine::Camera>& ViewCamera() const { return camera; }
    float LastHitTime() const { return lastHitTime; }
    bool DidFirstShot() const { return didFirstShot; }

    ENGINE_DECLARE_FIELDS(PreyHUDController)

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    bool PreyLives() const;
    static Engine::Task<> HideAfterDeath(Engine::Ref<PreyHUDController> hud, Engine::CancellationToken token);

    std::shared_ptr<Model::PreyModel> model;
    Engine::Ref<PreyController> controller;
    std::shared_ptr<Model::MinigameModel> minigameModel;
    std::shared_ptr<Utils::Pool> pool;
    std::shared_ptr<Systems::IPlayerSystem> playerSystem;
    Engine::Ref<Engine::Camera> camera;
    float lastHitTime = -1;
    bool didFirstShot = false;

    // The subscriptions of the current set-up.
    std::shared_ptr<Model::ScoringModel> scoring;
    Engine::EventHandle hpHandle = 0;
    std::shared_ptr<Engine::CancellationTokenSource> deathStep;
};

} // namespace Tarsk::Controllers
