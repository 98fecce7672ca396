/*
 * Holds the running state of one hunt, tells listeners when it changes and clears the hunt's scene
 * objects at the end. SetState passes a phase to the blackboard and then to the events, while
 * Preys picks the current wave, on which AllPreysDead relies. Controllers and path objects gather
 * in two lists that Destroy empties. Instances come from Create, because handing out the scoring
 * model needs a shared_ptr that already owns the hunt.
 */
#include "minigame/flow/MinigameModel.h"

#include <string>

#include "engine/base/Exceptions.h"
#include "game/context/TagsAndLayers.h"
#include "minigame/prey/PreyController.h"

namespace Tarsk::Model {

// A null list becomes an empty one, so Preys() can dereference the member without a check. The
// test reads the parameter, which hides the member of the same name.
WaveModel::WaveModel(std::shared_ptr<const PreyList> preys)
    : preys(preys ? std::move(preys) : std::make_shared<const PreyList>()) {}

std::shared_ptr<MinigameModel> MinigameModel::Create(Args args) {
    // The constructor is private, so make_shared could not reach it. It moves the values out of
    // args, which is this function's own copy.
    return std::shared_ptr<MinigameModel>(new MinigameModel(args));
}

MinigameModel::MinigameModel(Args& args)
    : ViewModels::TarskWindowViewModel<>(std::move(args.context)), playerModel(std::move(args.playerModel)),
      playerSettingsModel(std::move(args.playerSettingsModel)), crosshairInstance(std::move(args.crosshairInstance)),
      playerCamera(std::move(args.playerCamera)), currentWeaponController(std::move(args.currentWeaponController)),
      pool(std::move(args.pool)), barrierModel(std::move(args.barrierModel)),
      barrierController(std::move(args.barrierController)), settings(std::move(args.settings)),
      waves(std::move(args.waves)), scenarioType(args.scenarioType), baseTime(args.baseTime),
      extraTime(args.extraTime), preyBlackboard(std::move(args.preyBlackboard)), buffs(std::move(args.buffs)),
      safeArena(std::move(args.safeArena)), scoringModel(*this) {
    // This sets aside capacity only; a ninth entry makes the list grow.
    preyControllers.reserve(8);
    paths.reserve(8);
}

MinigameModel::~MinigameModel() = default;

// The window base owns the shared-from-this link; the alias shares the whole hunt model's ownership.
std::shared_ptr<ScoringModel> MinigameModel::ScoringModel() {
    return std::shared_ptr<ScoringModelType>(shared_from_this(), &scoringModel);
}

std::shared_ptr<const ScoringModel> MinigameModel::ScoringModel() const {
    return std::shared_ptr<const ScoringModelType>(shared_from_this(), &scoringModel);
}

const WaveModel::PreyList& MinigameModel::Preys() const {
    // The negative test must precede the cast to an unsigned index. With three waves, 0 to 2 pass
    // and 3 throws; without waves even the initial index 0 throws.
    if (currentWave < 0 || currentWave >= static_cast<int>(waves.size())) {
        std::string message = "CurrentWave: ";
        message += std::to_string(currentWave);
        message += " is outside the waves (";
        message += std::to_string(waves.size());
        message += ")";
        throw Engine::ArgumentOutOfRangeException(message);
    }
    return waves[static_cast<std::size_t>(currentWave)].Preys();
}

void MinigameModel::AddPreyController(Engine::Ref<Controllers::PreyController> preyController) {
    preyControllers.push_back(std::move(preyController));
}

void MinigameModel::PublishNewAimInfoEvent(const AimInfo& aimInfo) {
    currentFrameAimingInfo = aimInfo;
    OnCurrentPreyAimingDataUpdated.Invoke(currentFrameAimingInfo);
}

void MinigameModel::SetState(Systems::MinigamePhase value) {
    phase = value;
    // The new phase is already stored here, so a missing blackboard throws with the phase changed
    // and neither event raised.
    if (!preyBlackboard) throw Engine::NullReferenceException();
    preyBlackboard->SetPhase(value);
    phaseChanged.Invoke(value);
    update.Invoke(*this);
}

bool MinigameModel::AllPreysDead() const {
    // Null entries do not keep the wave alive, and a wave index out of range throws from Preys().
    for (const auto& prey : Preys())
        if (prey && !prey->IsDead()) return false;
    return true;
}

void MinigameModel::NotifyFirstShot() {
    if (didFirstShot) return;
    firstShot.Invoke();
    didFirstShot = true;
}

namespace {

// Called only once there is an item to return, so a hunt with nothing to release can be destroyed
// without a pool.
Utils::Pool& PoolOf(const std::shared_ptr<Utils::Pool>& pool) {
    if (!pool) throw Engine::NullReferenceException();
    return *pool;
}

} // namespace

void MinigameModel::Destroy() {
    // Taken out first, so a release step that touches the lists cannot disturb the walk.
    std::vector<Engine::Ref<Controllers::PreyController>> controllers;
    controllers.swap(preyControllers);
    for (const auto& controller : controllers) {
        if (!controller) continue;
        controller->OnPoolRelease();
        // The reference is tested again after the release step, since the scene object is read
        // through it.
        if (controller) PoolOf(pool).ReleaseItem(controller->sceneObject());
    }

    std::vector<Engine::Ref<Engine::Component>> pathObjects;
    pathObjects.swap(paths);
    for (const auto& path : pathObjects)
        if (path) Engine::Object::Destroy(path->sceneObject());

    for (std::string_view tag : {Utils::TagsAndLayers::BulletTag, Utils::TagsAndLayers::SplatParticleTag})
        for (const auto& item : Engine::SceneObject::FindObjectsWithTag(tag))
            if (item) PoolOf(pool).ReleaseItem(item);
}

} // namespace Tarsk::Model
