/*
 * Switches the radar panel between its two states and passes the inspected mark on to the HUD
 * controller of the prey itself. The visibility flag gates SetInspectedPrey, so SetVisible(true)
 * has to come before any prey can be marked. The context is held weakly, so the panel does not
 * keep it alive.
 */
#include "minigame/location/RadarController.h"

#include <string>

#include "engine/base/Exceptions.h"

#include "game/player/IBuffSystem.h"
#include "messages/messages.pb.h"

namespace Tarsk::Controllers {

Engine::Task<> RadarController::Init(std::shared_ptr<IContext> value) {
    context = value;
    SetVisible(false);
    SetInspectedPrey(nullptr);
    co_return;
}

void RadarController::SetVisible(bool visible) {
    currentlyVisible = visible;
    if (visibilityStateSwitch) visibilityStateSwitch->ChangeState(std::string(visible ? SS_VISIBLE : SS_HIDDEN));
    // The mark has to come off here, because SetInspectedPrey ignores calls once the panel is
    // hidden.
    if (!visible && lastInspectedPrey && lastInspectedPrey->HudController())
        lastInspectedPrey->HudController()->SetNotRadarInspected();
    // The count is read afresh on each call, hiding included, and shows 0 when the context or the
    // buff system is missing.
    std::int32_t amount = 0;
    if (auto c = context.lock())
        if (auto buffs = c->Get<Systems::IBuffSystem>()) amount = buffs->GetAmountOfBuff(::RADAR);
    if (remainingUses) remainingUses->SetText(std::to_string(amount));
}

void RadarController::SetInspectedPrey(Engine::Ref<PreyController> prey) {
    if (!currentlyVisible) return;
    if (prey) {
        lastInspectedPrey = prey;
        if (prey->HudController()) prey->HudController()->SetRadarInspected();
    } else if (lastInspectedPrey && lastInspectedPrey->HudController()) {
        lastInspectedPrey->HudController()->SetNotRadarInspected();
    }
}

Engine::Task<> RadarController::ClickedRespawnAsync(Engine::CancellationToken token) {
    if (!respawnButton) throw Engine::InvalidOperationException("RadarController has no respawn button");
    Engine::Ref<Views::TarskButton> button = respawnButton;
    co_await button->OnClickAsync(token);
}

} // namespace Tarsk::Controllers

// The stored fields of RadarController's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::RadarController, Engine::Behaviour, respawnButton,
                             visibilityStateSwitch, remainingUses)
