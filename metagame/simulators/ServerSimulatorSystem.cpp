/*
 * Passes the context to a mandatory root simulator during creation, provided the development
 * setting is on.
 */
#include "metagame/simulators/ServerSimulatorSystem.h"

#include "engine/base/Exceptions.h"
#include "game/context/GameSettings.h"
#include "game/context/IContext.h"

namespace Tarsk::Systems {

ServerSimulatorSystem::ServerSimulatorSystem(std::shared_ptr<IServerSimulator> serverSimulator)
    : serverSimulator(std::move(serverSimulator)) {
    // Tests the member, because the parameter of the same name has been moved from.
    if (!this->serverSimulator)
        throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'serverSimulator')");
}

void ServerSimulatorSystem::CreateImpl(const std::shared_ptr<IContext>& context) {
    auto settings = context ? context->Get<Project::Settings::GameSettings>() : nullptr;
    // A missing context or missing settings count as not development.
    if (settings && settings->isDev) serverSimulator->SetupContext(context);
    System::CreateImpl(context);
}

} // namespace Tarsk::Systems
