#pragma once
// The runner's player. It plays through the hunt's real input path, with the bot's scripted player
// (minigame/bot/) writing the virtual device (its aiming code turns the view onto a point). In the stealth
// phase it aims at the first living prey's weak point and presses aim-or-shoot once; a hunt it is told
// to respawn it leaves unshot and clicks the radar's respawn button in its 20th stealth frame. In the
// rush, once the slow motion is over: `evacuate` holds evacuate, `kill-all` holds the fire on the
// nearest living prey's weak point until all are dead, `shoot` does nothing more (the prey break the
// barrier). Its aim stays on the target from frame to frame (ScriptedPlayer::Track): the hunt's touch look
// coasts on after each look it is given, so a view put on a prey and then left drifts off it by the
// coming frame, and the held fire went off there.
#include <functional>
#include <memory>
#include <string>

#include "apps/run/Options.h"
#include "engine/scene/Ref.h"
#include "minigame/bot/ScriptedPlayer.h"

namespace Tarsk {
class IContext;
}
namespace Tarsk::Model {
class MinigameModel;
}
namespace Tarsk::Controllers {
class PreyController;
}

namespace Ktvr::Run {

class Bot {
public:
    static constexpr int RespawnStealthFrame = 20;

    Bot(std::shared_ptr<Tarsk::IContext> context, Strategy strategy);

    // The next hunt that starts is respawned (once).
    void RespawnNextHunt() { respawnNext = true; }
    // Brings the running hunt to its end the quickest way: the stealth shot at once, then evacuation.
    // `cause` is why (the first one given stays), which the hunt's end line names.
    void EndHunt(const std::string& cause = "stopped by the run") {
        ending = true;
        if (endCause.empty()) endCause = cause;
        strategy = Strategy::Evacuate;
        respawnNext = respawnThis = false;
    }
    // Why the run ends the hunt; empty while the bot plays it.
    const std::string& EndCause() const { return endCause; }
    // Plays the running hunt to its end that way, stepping frames until `ended` (at most a minute); the
    // barrier falls after ten seconds as the last resort. `hunt` gives the running hunt each frame.
    void PlayToEnd(const std::function<std::shared_ptr<Tarsk::Model::MinigameModel>()>& hunt,
                   const std::function<bool()>& ended);
    // How far the view line passes the target's weak point now; negative without a target.
    float OffTarget();
    // Writes the coming frame's input for the running hunt (none: every button released), then steps
    // one frame of 1/60 s.
    void Step(const std::shared_ptr<Tarsk::Model::MinigameModel>& hunt);
    // The prey the bot aimed at last (none before the first aim of a hunt).
    const Engine::Ref<Tarsk::Controllers::PreyController>& Target() const { return target; }

private:
    void Play(Tarsk::Model::MinigameModel& hunt);
    Engine::Ref<Tarsk::Controllers::PreyController> FirstLiving(const Tarsk::Model::MinigameModel& hunt) const;
    Engine::Ref<Tarsk::Controllers::PreyController> NearestLiving(const Tarsk::Model::MinigameModel& hunt);

    Strategy strategy;
    Tarsk::Minigame::Bot::ScriptedPlayer player;
    const Tarsk::Model::MinigameModel* current = nullptr;
    bool respawnNext = false;
    bool respawnThis = false;
    bool ending = false;
    std::string endCause;
    int stealthFrames = 0;
    // 0 before the stealth shot, 1 while it is pressed, 2 after.
    int stage = 0;
    Engine::Ref<Tarsk::Controllers::PreyController> target;
};

} // namespace Ktvr::Run
