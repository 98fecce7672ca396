#pragma once
// What a hunt prints while it plays, the local and the online one alike: its phases, each shot of the
// weapon (what the bot aimed at and what the shot hit) and each kill, at the times `now` gives. It counts
// the shots and hits, and at the end names why the hunt ended.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Ref.h"
#include "game/content/MinigamePhase.h"

namespace Tarsk {
class IContext;
}
namespace Tarsk::Model {
class MinigameModel;
}
namespace Tarsk::Controllers {
class WeaponController;
}
namespace Tarsk::Systems {
struct ShootInfo;
class IShootingSystem;
}

namespace Ktvr::Run {

class Bot;
class Report;

// Why a hunt ended, read from the hunt as the game left it: "respawned" (the radar's respawn), "every
// prey dead", "barrier broken", "evacuated" (the rush's third way out), or what the bot was told when the
// run ended it ("deadline"); a hunt left before its end phase is "stopped in <phase>".
std::string HuntEndReason(const Tarsk::Model::MinigameModel& hunt, const Bot* bot);

class HuntEvents {
public:
    // The weapon is looked up through `context` (the hunt's shooting system) in each Observe.
    HuntEvents(Report& report, std::shared_ptr<Tarsk::IContext> context, Bot& bot,
               std::function<double()> now);

    // A hunt started: its phase is printed and its kills and shots counted from here.
    void Begin(const std::shared_ptr<Tarsk::Model::MinigameModel>& hunt);
    // Once a frame: follows the weapon, prints the hunt's phase changes and new kills.
    void Observe();
    // The hunt ended: why, and the shots and hits since Begin. It is no longer observed.
    struct Ended {
        std::string reason;
        int shots = 0;
        int hits = 0;
    };
    Ended End();

    // "5 shots, 5 hits: every prey dead", as the hunt's end line ends.
    static std::string Describe(const Ended& ended);

private:
    void OnShot(const std::vector<Tarsk::Systems::ShootInfo>* hits);

    Report& report;
    std::shared_ptr<Tarsk::IContext> context;
    Bot& bot;
    std::function<double()> now;
    std::weak_ptr<Tarsk::Systems::IShootingSystem> shootingSystem;
    Engine::Ref<Tarsk::Controllers::WeaponController> weapon;
    Engine::Subscription shots;
    std::shared_ptr<Tarsk::Model::MinigameModel> hunt;
    Tarsk::Systems::MinigamePhase phase = Tarsk::Systems::MinigamePhase::Preparation;
    std::vector<bool> killed;
    int shotCount = 0;
    int hitCount = 0;
};

const char* PhaseName(Tarsk::Systems::MinigamePhase phase);

} // namespace Ktvr::Run
