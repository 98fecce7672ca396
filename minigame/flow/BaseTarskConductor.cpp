/*
 * Adds the summary and game windows to those of the base conductor, each under a plain name with
 * the engine's template extension appended.
 */
#include "minigame/flow/BaseTarskConductor.h"

#include <string>
#include <utility>

#include "engine/assets/Assets.h"
#include "minigame/flow/MinigameSummaryView.h"
#include "minigame/flow/MinigameWindow.h"

namespace Tarsk {

BaseTarskConductor::BaseTarskConductor(std::shared_ptr<IContext> context, Engine::Ref<Engine::Transform> parent)
    : AddressableConductor(std::move(parent)), Context(std::move(context)) {}

void BaseTarskConductor::RegisterWindows() {
    // The base's registrations run first; this override extends them, and without the call they
    // would be lost.
    AddressableConductor::RegisterWindows();
    std::string summary = "MinigameSummaryView";
    summary += Engine::Assets::templateExtension;
    RegisterWindow<Views::MinigameSummaryView>(summary);
    std::string window = "MinigameWindow";
    window += Engine::Assets::templateExtension;
    RegisterWindow<Project::Code::States::MinigameWindow>(window);
}

} // namespace Tarsk
