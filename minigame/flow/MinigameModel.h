#pragma once
// The state of one hunt and the view model of its window. The launcher builds it from the begin reply
// (MinigameModel::Create), the flow and every controller of the hunt read the shared state from it, and
// after the hunt the result is read from it and its scoring model.
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/content/MinigamePhase.h"
#include "game/context/IContext.h"
#include "game/context/Pool.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IPlayerSettingsModel.h"
#include "game/ui/TarskWindowViewModel.h"
#include "messages/messages.pb.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "minigame/flow/BarrierModel.h"
#include "minigame/flow/MinigameSettings.h"
#include "minigame/flow/PreyBlackboard.h"
#include "minigame/flow/PreyModel.h"
#include "minigame/flow/ScoringModel.h"

namespace Tarsk::Controllers {
class BarrierController;
class LocationCameraController;
class PreyController;
class WeaponController;
} // namespace Tarsk::Controllers

namespace Tarsk::Model {

enum class RadarOutcome { None = 0, Hunt = 1, Respawn = 2 };
enum class ScenarioType { Classic = 0, TimeAttack = 1, DoubleTap = 2 };

// The aiming record of one frame.
struct AimInfo {
    // Among the live prey whose weak point is close enough to the view line, the nearest to the camera.
    Engine::Ref<Controllers::PreyController> activePrey;
    bool isWeakPointAimed = false;
    bool isCloseEnoughToShowWeakPoint = false;
    bool isRayCastHittingAPrey = false;
};

// One wave of prey: a view of the launcher's list, which it shares rather than copies.
class WaveModel {
public:
    using PreyList = std::vector<std::shared_ptr<PreyModel>>;
    explicit WaveModel(std::shared_ptr<const PreyList> preys);
    const PreyList& Preys() const { return *preys; }

private:
    std::shared_ptr<const PreyList> preys;
};

// The view model of the hunt's window (the window base carries the notch, the top bar and the back
// command); its context must hold a NotchSystem, as every window's does.
class MinigameModel : public ViewModels::TarskWindowViewModel<> {
public:
    using ScoringModelType = ::Tarsk::Model::ScoringModel;
    using SettingsAsset = Project::Settings::MinigameSettings;
    using SafeArenaValue = std::shared_ptr<ZEV::MVVM::IObservableValue<Engine::Rect>>;

    // The construction arguments by name (the launchers list them in different orders).
    struct Args {
        std::shared_ptr<IPlayerModel> playerModel;
        std::shared_ptr<IPlayerSettingsModel> playerSettingsModel;
        Engine::Ref<Engine::SceneObject> crosshairInstance;
        Engine::Ref<Controllers::LocationCameraController> playerCamera;
        Engine::Ref<Controllers::WeaponController> currentWeaponController;
        Engine::Ref<SettingsAsset> settings;
        ::Tarsk::Model::ScenarioType scenarioType = ::Tarsk::Model::ScenarioType::Classic;
        std::vector<WaveModel> waves;
        std::shared_ptr<::Tarsk::Model::BarrierModel> barrierModel;
        Engine::Ref<Controllers::BarrierController> barrierController;
        std::shared_ptr<::Tarsk::Model::PreyBlackboard> preyBlackboard;
        float baseTime = 0;
        float extraTime = 0;
        std::vector<::Buff> buffs;
        // The notch system's safe area.
        SafeArenaValue safeArena;
        std::shared_ptr<Utils::Pool> pool;
        std::shared_ptr<IContext> context;
    };

    static std::shared_ptr<MinigameModel> Create(Args args);
    ~MinigameModel() override;

    Engine::Event<MinigameModel&> update;
    Engine::Event<Systems::MinigamePhase> phaseChanged;
    Engine::Event<> firstShot;
    Engine::Event<const AimInfo&> OnCurrentPreyAimingDataUpdated;

    const AimInfo& CurrentFrameAimingInfo() const { return currentFrameAimingInfo; }
    void SetCurrentFrameAimingInfo(const AimInfo& value) { currentFrameAimingInfo = value; }
    const std::shared_ptr<IPlayerModel>& PlayerModel() const { return playerModel; }
    void SetPlayerModel(std::shared_ptr<IPlayerModel> value) { playerModel = std::move(value); }
    const std::shared_ptr<IPlayerSettingsModel>& PlayerSettingsModel() const { return playerSettingsModel; }
    const Engine::Ref<Engine::SceneObject>& CrosshairInstance() const { return crosshairInstance; }
    void SetCrosshairInstance(Engine::Ref<Engine::SceneObject> value) { crosshairInstance = std::move(value); }
    const Engine::Ref<Controllers::LocationCameraController>& PlayerCamera() const { return playerCamera; }
    void SetPlayerCamera(Engine::Ref<Controllers::LocationCameraController> value) { playerCamera = std::move(value); }
    const Engine::Ref<Controllers::WeaponController>& CurrentWeaponController() const {
        return currentWeaponController;
    }
    void SetCurrentWeaponController(Engine::Ref<Controllers::WeaponController> value) {
        currentWeaponController = std::move(value);
    }
    const std::shared_ptr<Utils::Pool>& PoolSystem() const { return pool; }
    // Shares this model's ownership: the scoring model is a member of the hunt model.
    std::shared_ptr<ScoringModelType> ScoringModel();
    std::shared_ptr<const ScoringModelType> ScoringModel() const;
    const std::shared_ptr<::Tarsk::Model::BarrierModel>& BarrierModel() const { return barrierModel; }
    void SetBarrierModel(std::shared_ptr<::Tarsk::Model::BarrierModel> value) { barrierModel = std::move(value); }
    const Engine::Ref<Controllers::BarrierController>& BarrierController() const { return barrierController; }
    void SetBarrierController(Engine::Ref<Controllers::BarrierController> value) {
        barrierController = std::move(value);
    }
    Systems::MinigamePhase Phase() const { return phase; }
    void SetPhase(Systems::MinigamePhase value) { phase = value; }
    const Engine::Ref<SettingsAsset>& Settings() const { return settings; }
    void SetSettings(Engine::Ref<SettingsAsset> value) { settings = std::move(value); }
    const std::vector<WaveModel>& Waves() const { return waves; }
    void SetWaves(std::vector<WaveModel> value) { waves = std::move(value); }
    int CurrentWave() const { return currentWave; }
    void SetCurrentWave(int value) { currentWave = value; }
    ::Tarsk::Model::ScenarioType ScenarioType() const { return scenarioType; }
    void SetScenarioType(::Tarsk::Model::ScenarioType value) { scenarioType = value; }
    float BaseTime() const { return baseTime; }
    void SetBaseTime(float value) { baseTime = value; }
    float ExtraTime() const { return extraTime; }
    void SetExtraTime(float value) { extraTime = value; }
    bool DidFirstShot() const { return didFirstShot; }
    void SetDidFirstShot(bool value) { didFirstShot = value; }
    const std::vector<Engine::Ref<Controllers::PreyController>>& PreyControllers() const { return preyControllers; }
    void SetPreyControllers(std::vector<Engine::Ref<Controllers::PreyController>> value) {
        preyControllers = std::move(value);
    }
    // One path object per created prey (path objects are not pooled).
    const std::vector<Engine::Ref<Engine::Component>>& Paths() const { return paths; }
    void SetPaths(std::vector<Engine::Ref<Engine::Component>> value) { paths = std::move(value); }
    void AddPath(Engine::Ref<Engine::Component> path) { paths.push_back(std::move(path)); }
    const std::shared_ptr<::Tarsk::Model::PreyBlackboard>& PreyBlackboard() const { return preyBlackboard; }
    void SetPreyBlackboard(std::shared_ptr<::Tarsk::Model::PreyBlackboard> value) {
        preyBlackboard = std::move(value);
    }
    const std::vector<::Buff>& Buffs() const { return buffs; }
    void SetBuffs(std::vector<::Buff> value) { buffs = std::move(value); }
    ::Tarsk::Model::RadarOutcome RadarOutcome() const { return radarOutcome; }
    void SetRadarOutcome(::Tarsk::Model::RadarOutcome value) { radarOutcome = value; }
    const SafeArenaValue& SafeArena() const { return safeArena; }

    // The prey of the current wave; ArgumentOutOfRangeException when CurrentWave is outside Waves.
    const WaveModel::PreyList& Preys() const;
    void AddPreyController(Engine::Ref<Controllers::PreyController> preyController);
    // Stores the record, then raises OnCurrentPreyAimingDataUpdated with it.
    void PublishNewAimInfoEvent(const AimInfo& aimInfo);
    // Phase, then the blackboard's phase; raises phaseChanged, then update (also for the current phase).
    void SetState(Systems::MinigamePhase value);
    // True for a wave without prey.
    bool AllPreysDead() const;
    void RequestRespawn() { radarOutcome = ::Tarsk::Model::RadarOutcome::Respawn; }
    // Raises firstShot the first time only.
    void NotifyFirstShot();
    // Releases the prey controllers (their release step first) to the pool, destroys the path objects,
    // and parks every active object tagged "Bullet", then "SplatParticle". The values stay readable.
    void Destroy();

private:
    explicit MinigameModel(Args& args);

    AimInfo currentFrameAimingInfo;
    std::shared_ptr<IPlayerModel> playerModel;
    std::shared_ptr<IPlayerSettingsModel> playerSettingsModel;
    Engine::Ref<Engine::SceneObject> crosshairInstance;
    Engine::Ref<Controllers::LocationCameraController> playerCamera;
    Engine::Ref<Controllers::WeaponController> currentWeaponController;
    std::shared_ptr<Utils::Pool> pool;
    std::shared_ptr<::Tarsk::Model::BarrierModel> barrierModel;
    Engine::Ref<Controllers::BarrierController> barrierController;
    Systems::MinigamePhase phase = Systems::MinigamePhase::Preparation;
    Engine::Ref<SettingsAsset> settings;
    std::vector<WaveModel> waves;
    int currentWave = 0;
    ::Tarsk::Model::ScenarioType scenarioType = ::Tarsk::Model::ScenarioType::Classic;
    float baseTime = 0;
    float extraTime = 0;
    bool didFirstShot = false;
    std::vector<Engine::Ref<Controllers::PreyController>> preyControllers;
    std::vector<Engine::Ref<Engine::Component>> paths;
    std::shared_ptr<::Tarsk::Model::PreyBlackboard> preyBlackboard;
    std::vector<::Buff> buffs;
    ::Tarsk::Model::RadarOutcome radarOutcome = ::Tarsk::Model::RadarOutcome::None;
    SafeArenaValue safeArena;
    // Last: it subscribes to the members above in its constructor.
    ScoringModelType scoringModel;
};

} // namespace Tarsk::Model
