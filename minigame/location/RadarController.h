#pragma once
// The radar panel of the hunt window (players with the radar buff): marks the prey the player aims
// at and offers the respawn button during the stealth phase.
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/TextLabel.h"
#include "game/context/IContext.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "minigame/prey/PreyController.h"

namespace Tarsk::Controllers {

class RadarController : public Engine::Behaviour {
public:
    static constexpr const char* SS_VISIBLE = "visible";
    static constexpr const char* SS_HIDDEN = "hidden";

    Engine::Ref<Views::TarskButton> respawnButton;
    Engine::Ref<Views::StateSwitch::TarskStateSwitch> visibilityStateSwitch;
    Engine::Ref<Engine::TextLabel> remainingUses;

    Engine::Task<> Init(std::shared_ptr<IContext> context);
    void SetVisible(bool visible);
    // Ignored while hidden; none un-inspects the last prey and keeps the reference.
    void SetInspectedPrey(Engine::Ref<PreyController> prey);
    // Completes at the next click of the respawn button; the token cancels it.
    Engine::Task<> ClickedRespawnAsync(Engine::CancellationToken token);

    bool CurrentlyVisible() const { return currentlyVisible; }
    const Engine::Ref<PreyController>& LastInspectedPrey() const { return lastInspectedPrey; }

    ENGINE_DECLARE_FIELDS(RadarController)

private:
    Engine::Ref<PreyController> lastInspectedPrey;
    bool currentlyVisible = false;
    std::weak_ptr<IContext> context;
};

} // namespace Tarsk::Controllers
