/*
 * Builds a hunt in one synchronous pass: Launch calls Build and wraps the finished flow in a
 * completed task. Build fetches the systems from the context, makes the barrier, crosshair, preys
 * and buff list, and hands them to the hunt model, on which the phases and the flow are then
 * built. The order of steps matters: the random source is reseeded before the first star is drawn,
 * the wave index is checked before buffs are used up, and the buff list is read after that.
 */
#include "localgame/systems/LocalMinigameLauncher.h"

#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "game/content/IContentSystem.h"
#include "game/context/ISettingsSystem.h"
#include "game/context/Pool.h"
#include "game/player/IBuffSystem.h"
#include "game/player/IPlayerSystem.h"
#include "game/ui/NotchSystem.h"
#include "localgame/context/LocalGameContext.h"
#include "localgame/context/PlayTestSystem.h"
#include "minigame/flow/HuntRandom.h"
#include "minigame/flow/IMinigame.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/RushPhase.h"
#include "minigame/flow/StealthPhase.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/shooting/IShootingSystem.h"

namespace Tarsk::Systems {

namespace {

using Project::Code::MiniGame::MinigameFlow;

// Looks a piece up by its type and turns an empty answer into an exception that names it, so
// callers can use the result without a test of their own. A context without a pool, for example,
// ends in "there is no object pool".
template <class T> std::shared_ptr<T> Require(const std::shared_ptr<IContext>& context, const char* name) {
    auto found = context->Get<T>();
    if (!found) {
        std::string message = "LocalMinigameLauncher.Launch: there is no ";
        message += name;
        throw Engine::NullReferenceException(message);
    }
    return found;
}

// Destroys the hunt's crosshair unless the launch got through.
struct CrosshairGuard {
    Engine::Ref<Engine::SceneObject> crosshair;
    bool kept = false;
    // Runs on every way out of Build, also while an exception passes through. DestroyImmediate
    // removes the crosshair before the caller sees the failure.
    ~CrosshairGuard() {
        if (!kept && crosshair) Engine::Object::DestroyImmediate(crosshair);
    }
};

} // namespace

Engine::Task<std::shared_ptr<MinigameFlow>> LocalMinigameLauncher::Launch() {
    // All the work is synchronous: a failure leaves the call itself.
    return Engine::Task<std::shared_ptr<MinigameFlow>>::FromResult(Build());
}

std::shared_ptr<MinigameFlow> LocalMinigameLauncher::Build() {
    std::shared_ptr<IContext> context = Context();
    if (!context) throw Engine::InvalidOperationException("LocalMinigameLauncher.Launch: not in a context");
    // NextHuntSeed is called on the concrete context below, so another kind of context is refused
    // here, before the random source is touched.
    auto local = std::dynamic_pointer_cast<LocalGameContext>(context);
    if (!local) throw Engine::InvalidOperationException("LocalMinigameLauncher.Launch: not in the local game context");

    // 1. The hunt context and the content; the hunt's random source starts from the run's next seed.
    auto minigame = Require<IMinigame>(context, "minigame context");
    auto random = Require<HuntRandom>(context, "hunt random source");
    // Stored before the later checks, so LastHuntSeed also reports the seed of a launch that went
    // on to fail.
    lastHuntSeed = local->NextHuntSeed();
    random->Reseed(lastHuntSeed);
    auto content = Require<IContentSystem>(context, "content system")->Content();
    if (!content) throw Engine::NullReferenceException("LocalMinigameLauncher.Launch: no content is loaded");
    const Engine::Ref<Project::Settings::MinigameSettings>& minigameSettings = minigame->MinigameSettings();
    if (!minigameSettings) throw Engine::NullReferenceException("LocalMinigameLauncher.Launch: there are no minigame settings");

    // 2-4. Barrier, location, blackboard.
    auto barrier = std::make_shared<Model::BarrierModel>(minigameSettings->barrierHp);
    auto location = Require<LocationSystem>(context, "location system");
    auto blackboard = std::make_shared<Model::PreyBlackboard>();
    // The preys get the blackboard and not the barrier, so this link is what leads them to the
    // barrier the model also holds.
    blackboard->SetBarrier(barrier);

    // 5. The chosen wave.
    const int index = Require<PlayTestSystem>(context, "play-test system")->PreysGroupIndex()->Value();
    auto settings = Require<Tarsk::LocalGameSettings>(context, "local game settings");
    // With three waves, 0 to 2 pass while 3 and -1 throw; an empty table refuses every index.
    if (index < 0 || static_cast<std::size_t>(index) >= settings->waves.size()) {
        std::string message = "Index was out of range. Must be non-negative and less than the size of the "
                              "collection. (Parameter 'index') Actual value was ";
        message += std::to_string(index);
        message += ".";
        throw Engine::ArgumentOutOfRangeException(message);
    }
    // A reference into the settings, not a copy: the table must not change while the preys are
    // made from it.
    const WaveSettings& wave = settings->waves[static_cast<std::size_t>(index)];

    // 6. The hunt's crosshair.
    auto shooting = Require<IShootingSystem>(context, "shooting system");
    auto weapon = shooting->Controller();
    if (!weapon) throw Engine::NullReferenceException("LocalMinigameLauncher.Launch: the shooting system has no weapon");
    // The guard takes the crosshair as soon as it exists, so a throw from any later step cleans it
    // up.
    CrosshairGuard crosshair{weapon->InstantiateCrosshairForWindow()};

    // 7. Player, settings, pool.
    auto player = Require<IPlayerSystem>(context, "player system")->Player();
    if (!player) throw Engine::NullReferenceException("LocalMinigameLauncher.Launch: there is no player");
    auto settingsSystem = Require<ISettingsSystem>(context, "settings system");
    auto pool = Require<Utils::Pool>(context, "object pool");

    // 8. One of each equipped buff is used up.
    Require<IBuffSystem>(context, "buff system")->Consume();

    // 9. The prey, in wave order, each with its own star draw.
    auto preys = std::make_shared<std::vector<std::shared_ptr<Model::PreyModel>>>();
    // The position is handed to the prey model, which tells two entries with the same prey id
    // apart.
    for (std::size_t position = 0; position < wave.preys.size(); ++position) {
        const std::string& preyId = wave.preys[position];
        auto found = content->prey.find(preyId);
        if (found == content->prey.end()) {
            std::string message = "You are trying to instantiate a zombie of type ";
            message += preyId;
            message += " in your wave, but there's no such Prey defined in LocalGameSettings.";
            Engine::Debug::LogError(message);
            throw Engine::Exception(message);
        }
        // This shared pointer points at the record inside the content's map but shares ownership
        // of the whole content, so the record stays valid for as long as a prey holds it, without
        // a copy.
        std::shared_ptr<const Content::Model::Animals::PreyContentModel> record(content, &found->second);
        // Has to come before front(), which is undefined on an empty vector. Only the first lure
        // level is used, whatever the others hold.
        if (record->lureLevels.empty()) throw Engine::InvalidOperationException("Sequence contains no elements");
        const auto& health = record->lureLevels.front().healthRange;
        if (!health) {
            std::string message = "LocalMinigameLauncher.Launch: prey ";
            message += preyId;
            message += " has no health range";
            throw Engine::InvalidOperationException(message);
        }
        // The upper bound is passed as one more than maxStars so that maxStars itself can be
        // drawn: limits of 1 and 3 give Range(1, 4). There is one draw per prey, so an extra draw
        // ahead of this one would change the stars a seed gives.
        const int stars = random->Range(settings->minStars, settings->maxStars + 1);
        // With a baseStarScore of 100, a prey of 3 stars is worth 300.
        const int score = stars * settings->baseStarScore;
        // The lure comparison is made per entry: each prey with the equipped lure's id is marked,
        // and none is when the wave does not contain it.
        preys->push_back(std::make_shared<Model::PreyModel>(static_cast<int>(position), record, health->max, score,
                                                            stars, preyId == settings->equippedLureId, blackboard));
    }

    // 10. The buffs still equipped after the consumption, in the player's dictionary order.
    std::vector<::Buff> buffs;
    for (const auto& [buff, model] : player->Buffs()->Value())
        if (model && model->Equipped()->Value()) buffs.push_back(buff);

    // 11. The hunt model.
    auto notch = context->Get<NotchSystem>();
    Model::MinigameModel::Args args;
    args.playerModel = player;
    args.playerSettingsModel = settingsSystem->PlayerSettings();
    args.crosshairInstance = crosshair.crosshair;
    args.playerCamera = location->CameraController;
    args.currentWeaponController = weapon;
    args.settings = minigameSettings;
    args.scenarioType = Model::ScenarioType::Classic;
    args.baseTime = 10.0f;
    args.extraTime = 3.0f;
    // The hunt gets a single wave, which holds all the preys made above.
    args.waves.emplace_back(preys);
    args.barrierModel = barrier;
    args.barrierController = location->BarrierController;
    args.preyBlackboard = blackboard;
    args.buffs = std::move(buffs);
    // The notch system is optional, unlike the systems fetched with Require: without it the model
    // simply gets no safe arena.
    args.safeArena = notch ? notch->SafeArena() : nullptr;
    args.pool = pool;
    args.context = context;
    // The arguments are moved away here and must not be read afterwards.
    auto model = Model::MinigameModel::Create(std::move(args));

    // 12. The phases and the flow.
    MinigameFlow::PhaseList phases;
    // Stealth goes into the list ahead of rush. The rush phase takes its preys from the model, so
    // the model has to exist first.
    phases.push_back(std::make_shared<MiniGame::StealthPhase>(context, minigameSettings));
    phases.push_back(std::make_shared<MiniGame::RushPhase>(context, minigameSettings, MiniGame::RushPhase::PreysOf(model)));
    auto flow = std::make_shared<MinigameFlow>(model, std::move(phases), context);
    // Set last, once the flow exists: any earlier, and a throwing step would leave the crosshair
    // behind in the scene.
    crosshair.kept = true;
    return flow;
}

} // namespace Tarsk::Systems
