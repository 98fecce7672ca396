#pragma once
// The hunt summary window's authored content: its template under "MinigameSummaryView" + the template
// extension (the address the base conductor registers the summary at), shared by the online and the
// local game. The prey rows come from an inactive icon template; then the selected prey's details,
// the kill progress, the score lines, the reward switch and the ok button.
#include <string>

#include "engine/scene/SceneObject.h"

namespace Project::Code::States {

// "MinigameSummaryView" followed by the template extension.
std::string MinigameSummaryAddress();
// The window's object tree (what the template holds).
Engine::Ref<Engine::SceneObject> BuildMinigameSummaryTemplate();
// Registers the template with the asset registry under MinigameSummaryAddress().
void RegisterMinigameSummaryTemplate();

} // namespace Project::Code::States
