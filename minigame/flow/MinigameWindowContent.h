#pragma once
// The hunt window's authored content: its template under "MinigameWindow" + the template extension
// (the address the base conductor registers the window at). The engine's templates hold no object
// references in their stored form, so the tree is built here.
//
//   MinigameWindow          the window, stretched over its layer
//     Vignette              full-screen image, faded by the phases (transparent at first)
//     Hud                   fitted into the safe area (notch adjuster); canvas group faded at the end
//       CrosshairParent     screen centre; the hunt's crosshair is put here
//       ShootButton         260 x 260 in a bottom corner, caption "AimOrShootText"; pops in
//       RadarPanel          320 x 320 on the opposite side, at 55 % of the height; pops in
//       BarrierGauge        top centre: "HpText" and the bar "HpBar"; shown on the first damage,
//                           pops at every hit
//     AllPreyDownCallOut    inactive call-out templates, copied under the window at the end
//     EscapedCallOut
#include <string>

#include "engine/scene/SceneObject.h"

namespace Project::Code::States {

// "MinigameWindow" followed by the template extension.
std::string MinigameWindowAddress();
// The window's object tree (what the template holds).
Engine::Ref<Engine::SceneObject> BuildMinigameWindowTemplate();
// Registers the template with the asset registry under MinigameWindowAddress().
void RegisterMinigameWindowTemplate();

} // namespace Project::Code::States
