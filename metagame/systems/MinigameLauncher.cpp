/*
 * Builds a playable hunt from one backend reply and packs a hunt's outcome into the result
 * message. Launch runs in a fixed order: request, lookup of the remaining systems, reading and
 * consuming buffs, barrier, preys, model, phases, flow. Systems come from two contexts, the
 * launcher's own and the IMinigame found in it. The barrier and blackboard made here are shared
 * between the preys and the model, so both sides see the same state.
 * CreateMinigameResultSubmitRequest does not depend on the launcher and only reads the model it is
 * given.
 */
#include "metagame/systems/MinigameLauncher.h"

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"
#include "game/content/IContentSystem.h"
#include "game/context/Pool.h"
#include "game/player/IBuffSystem.h"
#include "game/player/IPlayerSystem.h"
#include "game/context/ISettingsSystem.h"
#include "game/ui/NotchSystem.h"
#include "metagame/connection/IConnectionSystem.h"
#include "metagame/systems/ILureSystem.h"
#include "minigame/flow/Minigame.h"
#include "minigame/flow/RushPhase.h"
#include "minigame/flow/StealthPhase.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/shooting/IShootingSystem.h"

namespace Project::Code::Systems {

namespace {

namespace TS = Tarsk::Systems;
namespace TM = Tarsk::Model;

// The system the context holds under T; InvalidOperationException naming it when there is none.
template <class T> std::shared_ptr<T> Require(const Tarsk::IContext& context, const char* name) {
    auto found = context.Get<T>();
    // Callers may dereference the result unchecked, because a missing system throws here.
    if (!found) {
        std::string message = "MinigameLauncher.Launch: the context has no ";
        message += name;
        throw Engine::InvalidOperationException(message);
    }
    return found;
}

// The barrier's hit points: the starting location of the player-progress content, not the equipped one.
int StartingBarrierHp(const Tarsk::Content::Model::ContentModel& content) {
    if (!content.progress || !content.progress->startingLocation)
        throw Engine::KeyNotFoundException("MinigameLauncher.Launch: the content names no starting location");
    const std::string& id = *content.progress->startingLocation;
    // A missing location table is reported as a missing key, so both gaps reach the caller as the
    // same exception type.
    if (!content.locations) {
        std::string message = "The given key '";
        message += id;
        message += "' was not present in the dictionary.";
        throw Engine::KeyNotFoundException(message);
    }
    return content.locations->at(id).barrierHP;
}

// The equipped buffs' ids, in the order of the player's buff dictionary.
std::vector<::Buff> EquippedBuffs(const Tarsk::Model::IPlayerModel& player) {
    std::vector<::Buff> ids;
    // Null entries are skipped. With buffs A equipped, B not equipped and C equipped, the result
    // is A, C.
    for (const auto& [id, buff] : player.Buffs()->Value())
        if (buff && buff->Equipped()->Value()) ids.push_back(buff->Id());
    return ids;
}

} // namespace

Engine::Task<std::shared_ptr<MiniGame::MinigameFlow>> MinigameLauncher::Launch() {
    // Launch suspends at the request; this reference keeps the launcher alive until the coroutine
    // ends.
    auto keepAlive = shared_from_this();
    std::shared_ptr<Tarsk::IContext> context = Context();
    if (!context) throw Engine::InvalidOperationException("MinigameLauncher.Launch: the launcher is in no context");
    // Looked up before the request because sending needs it; the other systems are looked up once
    // the reply is in.
    auto connection = Require<TS::IConnectionSystem>(*context, "IConnectionSystem");

    // Nothing happens before the reply; a failed or cancelled request ends the launch here.
    ::MinigameBeginReply reply;
    {
        ::MinigameBeginRequest request;
        Engine::Task<::MinigameBeginReply> sending = connection->SendRequestAsync<::MinigameBeginReply>(request);
        ::MinigameBeginReply received = co_await sending;
        // Moved out of the block so that the request and the finished task are released before the
        // hunt is built.
        reply = std::move(received);
    }

    // The system lookups all come before buffs->Consume(), so a missing system, content or player
    // ends the launch with the buffs still in place.
    std::shared_ptr<TS::IMinigame> minigame = Require<TS::IMinigame>(*context, "IMinigame");
    auto lures = Require<TS::ILureSystem>(*context, "ILureSystem");
    auto content = Require<TS::IContentSystem>(*context, "IContentSystem")->Content();
    if (!content) throw Engine::InvalidOperationException("MinigameLauncher.Launch: the content is not loaded");
    auto player = Require<TS::IPlayerSystem>(*context, "IPlayerSystem")->Player();
    if (!player) throw Engine::InvalidOperationException("MinigameLauncher.Launch: the player is not loaded");
    auto buffs = Require<TS::IBuffSystem>(*context, "IBuffSystem");
    auto notch = Require<TS::NotchSystem>(*context, "NotchSystem");
    // From here the lookups go to the hunt's context: minigame itself is passed as the context, so
    // these four must be obtainable through it.
    auto shooting = Require<TS::IShootingSystem>(*minigame, "IShootingSystem");
    auto location = Require<TS::LocationSystem>(*minigame, "LocationSystem");
    auto settings = Require<TS::ISettingsSystem>(*minigame, "ISettingsSystem");
    auto pool = Require<Tarsk::Utils::Pool>(*minigame, "Pool");

    // The buffs this hunt takes are the ones equipped when it starts: read before consuming, since a
    // buff whose last one is consumed unequips itself.
    std::vector<::Buff> buffIds = EquippedBuffs(*player);
    buffs->Consume();

    auto barrier = std::make_shared<TM::BarrierModel>(StartingBarrierHp(*content));
    auto blackboard = std::make_shared<TM::PreyBlackboard>();
    // Set before the preys are made, so each prey receives a blackboard that already has its
    // barrier.
    blackboard->SetBarrier(barrier);

    auto weapon = shooting->Controller();
    // A missing weapon controller does not stop the launch; the model then gets null for both the
    // controller and the crosshair.
    Engine::Ref<Engine::SceneObject> crosshair = weapon ? weapon->InstantiateCrosshairForWindow() : nullptr;

    const std::optional<std::string> equippedLure = lures->EquippedLureId();
    auto preys = std::make_shared<TM::WaveModel::PreyList>();
    preys->reserve(static_cast<std::size_t>(reply.preys_size()));
    for (const auto& entry : reply.preys()) {
        // Shares the content model's ownership; at() names a prey the content lacks.
        std::shared_ptr<const TM::PreyModel::ContentRecord> record(content, &content->prey.at(entry.prey_model_id()));
        // A prey is primary when its model id equals the equipped lure's id: with lure "fox" and
        // preys fox, owl, fox, the first and third are primary. With no lure equipped, none is.
        const bool primary = equippedLure && *equippedLure == entry.prey_model_id();
        preys->push_back(std::make_shared<TM::PreyModel>(entry.prey_id_number(), std::move(record),
                                                         static_cast<float>(entry.hp()), entry.points(), entry.stars(),
                                                         primary, blackboard));
    }

    const auto& huntSettings = minigame->MinigameSettings();
    TM::MinigameModel::Args args;
    args.playerModel = player;
    args.playerSettingsModel = settings->PlayerSettings();
    args.crosshairInstance = crosshair;
    args.playerCamera = location->CameraController;
    args.currentWeaponController = weapon;
    args.settings = huntSettings;
    args.scenarioType = TM::ScenarioType::Classic;
    // The whole reply becomes a single wave, with the preys in the reply's order.
    args.waves.emplace_back(preys);
    args.barrierModel = barrier;
    args.barrierController = location->BarrierController;
    args.preyBlackboard = blackboard;
    args.baseTime = 10.0f;
    args.extraTime = 3.0f;
    // Moves the ids out, so buffIds must not be read after this.
    args.buffs = std::move(buffIds);
    args.safeArena = notch->SafeArena();
    args.pool = pool;
    args.context = context;
    // Must precede the phases, because RushPhase takes its preys from the finished model.
    auto model = TM::MinigameModel::Create(std::move(args));

    MiniGame::MinigameFlow::PhaseList phases;
    phases.push_back(std::make_shared<Tarsk::MiniGame::StealthPhase>(context, huntSettings));
    phases.push_back(std::make_shared<Tarsk::MiniGame::RushPhase>(context, huntSettings, Tarsk::MiniGame::RushPhase::PreysOf(model)));
    co_return std::make_shared<MiniGame::MinigameFlow>(model, std::move(phases), context);
}

::MinigameResultSubmitRequest CreateMinigameResultSubmitRequest(const Tarsk::Model::MinigameModel& model) {
    ::MinigameResultSubmitRequest request;
    auto scoring = model.ScoringModel();
    request.set_totalscore(scoring->TotalScoreIncludingBarrierScore());
    request.set_maxcombolevel(scoring->MaxComboLevelReached());
    // The mutable accessor creates the sub-message, so it is present in the request even when both
    // of its fields hold default values.
    auto* stealthShot = request.mutable_stealthshotinfo();
    stealthShot->set_weakpoint(scoring->StealthShotInfo().Weakpoint);
    stealthShot->set_prey_id_number(scoring->StealthShotInfo().PreyIdNumber);
    // A hunt without a barrier leaves this field unset.
    if (const auto& barrier = model.BarrierModel()) request.set_barrierbasispoint(barrier->BarrierBasisPoint());
    // Surviving preys are listed too; waskilled tells them apart from the killed ones.
    for (const auto& prey : model.Preys()) {
        auto* hunted = request.add_huntedpreys();
        hunted->set_prey_id_number(prey->IdNumber());
        hunted->set_stealth(prey->IsStealthKill());
        hunted->set_weakpointkill(prey->IsWeakpointKill());
        hunted->set_totalweakpointhits(prey->TotalWeakPointHits());
        hunted->set_combolevel(prey->KillComboLevel());
        hunted->set_time(prey->KillTime());
        hunted->set_waskilled(prey->IsDead());
    }
    return request;
}

} // namespace Project::Code::Systems
