/*
 * Turns a running hunt into printed event lines, partly by polling and partly by callback.
 * Observe, called each frame, compares the hunt's phase and prey with what was seen last and keeps
 * OnShot subscribed to the current weapon; OnShot then reports and counts each shot as it is
 * fired. Both work on the hunt that Begin stores and End releases, and without one they report
 * nothing.
 */
#include "apps/run/HuntEvents.h"

#include <cstdio>

#include "apps/run/Bot.h"
#include "apps/run/Report.h"
#include "game/context/IContext.h"
#include "minigame/flow/BarrierModel.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/prey/PreyController.h"
#include "minigame/shooting/IShootingSystem.h"
#include "minigame/shooting/WeaponController.h"

namespace Ktvr::Run {

using Tarsk::Systems::MinigamePhase;

namespace {

std::string PreyName(const Tarsk::Model::PreyModel& prey) {
    return prey.Id().value_or(std::string()) + "#" + std::to_string(prey.IdNumber());
}

// An empty reference or a prey without a model gives "nothing", so a shot fired before the bot has
// a target still prints.
std::string PreyName(const Engine::Ref<Tarsk::Controllers::PreyController>& prey) {
    if (!prey || !prey->Model()) return "nothing";
    return PreyName(*prey->Model());
}

} // namespace

const char* PhaseName(MinigamePhase phase) {
    switch (phase) {
    case MinigamePhase::Preparation:
        return "Preparation";
    case MinigamePhase::Stealth:
        return "Stealth";
    case MinigamePhase::Rush:
        return "Rush";
    case MinigamePhase::Cutscene:
        return "Cutscene";
    case MinigamePhase::End:
        return "End";
    }
    return "?";
}

// The first match wins, so the order matters: a hunt cut off with the cause "deadline" reports
// that even if every prey is dead by then.
std::string HuntEndReason(const Tarsk::Model::MinigameModel& hunt, const Bot* bot) {
    if (hunt.RadarOutcome() == Tarsk::Model::RadarOutcome::Respawn) return "respawned";
    if (bot && !bot->EndCause().empty()) return bot->EndCause();
    if (hunt.AllPreysDead()) return "every prey dead";
    if (hunt.BarrierModel() && hunt.BarrierModel()->IsBroken()) return "barrier broken";
    // The rush ends on every prey dead, the barrier broken or the evacuate action.
    if (hunt.Phase() == MinigamePhase::End) return "evacuated";
    return std::string("stopped in ") + PhaseName(hunt.Phase());
}

HuntEvents::HuntEvents(Report& report, std::shared_ptr<Tarsk::IContext> context, Bot& bot,
                       std::function<double()> now)
    : report(report), context(std::move(context)), bot(bot), now(std::move(now)) {}

// `started` must not be null. The phase is stored as well as printed, so the next Observe doesn't
// print it again.
void HuntEvents::Begin(const std::shared_ptr<Tarsk::Model::MinigameModel>& started) {
    hunt = started;
    shootingSystem.reset();
    phase = hunt->Phase();
    killed.assign(hunt->Preys().size(), false);
    shotCount = hitCount = 0;
    report.Event(now(), "phase " + std::string(PhaseName(phase)));
}

void HuntEvents::Observe() {
    // The weapon is the shooting system's current one (a hunt may set up its own). The system is looked
    // up again only when it is gone, none was found, or a hunt begins: a look-up searches the nested
    // contexts, once every frame.
    auto shooting = shootingSystem.lock();
    // The system is held weakly, so the lock fails once it is gone; a failed look-up is tried
    // again on the next call.
    if (!shooting && context) {
        shooting = context->Get<Tarsk::Systems::IShootingSystem>();
        shootingSystem = shooting;
    }
    auto current = shooting ? shooting->Controller() : Engine::Ref<Tarsk::Controllers::WeaponController>();
    // Rebinds on a changed weapon, or on one with no live subscription. The old subscription goes
    // first, so a shot isn't counted twice.
    if (current != weapon || (weapon && !shots)) {
        shots.Reset();
        weapon = current;
        if (weapon)
            shots = weapon->shoot.Subscribe(
                [this](const std::vector<Tarsk::Systems::ShootInfo>* hits) { OnShot(hits); });
    }
    // The weapon is followed even without a hunt, so a subscription can be in place before Begin.
    if (!hunt) return;
    // Two changes between calls print one line, for the later phase.
    if (hunt->Phase() != phase) {
        phase = hunt->Phase();
        report.Event(now(), "phase " + std::string(PhaseName(phase)));
    }
    const auto& preys = hunt->Preys();
    // The flags were sized in Begin; the second bound keeps prey added later from indexing past
    // them.
    for (std::size_t i = 0; i < preys.size() && i < killed.size(); ++i) {
        const auto& prey = preys[i];
        if (killed[i] || !prey || !prey->IsDead()) continue;
        killed[i] = true;
        // Negative means no combo, while 0 prints as "combo 0".
        const int combo = prey->KillComboLevel();
        report.Event(now(), "kill " + PreyName(*prey) + " stealth " + (prey->IsStealthKill() ? "yes" : "no") +
                                " weak point " + (prey->IsWeakpointKill() ? "yes" : "no") +
                                (combo < 0 ? std::string(" no combo") : " combo " + std::to_string(combo)));
    }
}

HuntEvents::Ended HuntEvents::End() {
    // The reason is read here, before the hunt is released; without a hunt it is empty.
    Ended ended{hunt ? HuntEndReason(*hunt, &bot) : std::string(), shotCount, hitCount};
    hunt.reset();
    shotCount = hitCount = 0;
    return ended;
}

std::string HuntEvents::Describe(const Ended& ended) {
    return std::to_string(ended.shots) + (ended.shots == 1 ? " shot, " : " shots, ") +
           std::to_string(ended.hits) + (ended.hits == 1 ? " hit: " : " hits: ") + ended.reason;
}

void HuntEvents::OnShot(const std::vector<Tarsk::Systems::ShootInfo>* hits) {
    if (!hunt) return;
    std::string what;
    if (hits)
        for (const auto& hit : *hits) {
            // Entries that failed or name no prey are dropped; if none remain, or `hits` is null,
            // the shot is a miss.
            if (!hit.success || !hit.prey) continue;
            if (!what.empty()) what += ", ";
            what += PreyName(hit.prey) + (hit.hitInfo.hitWeakPoint ? " weak point" : " body");
        }
    ++shotCount;
    if (!what.empty()) {
        // Counted per shot, not per prey: one shot that strikes two prey adds 1 shot and 1 hit,
        // with both named on its line.
        ++hitCount;
        report.Event(now(), "shot at " + PreyName(bot.Target()) + ": hit " + what);
        return;
    }
    // A miss says how far the view line passed the target, so aim and occlusion can be told apart.
    std::string text = "shot at " + PreyName(bot.Target()) + ": missed";
    const float off = bot.OffTarget();
    // Negative means the target is missing or already dead, and the line then ends at "missed".
    if (off >= 0) {
        char distance[64];
        std::snprintf(distance, sizeof distance, ", the view %.2f off its weak point", off);
        text += distance;
    }
    report.Event(now(), text);
}

} // namespace Ktvr::Run
