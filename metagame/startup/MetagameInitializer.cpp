/*
 * Makes the metagame once, on the first request for the root context, from the values set in the
 * scene, and passes reloads on to it.
 */
#include "metagame/startup/MetagameInitializer.h"

#include "engine/base/Exceptions.h"

namespace Tarsk {

std::shared_ptr<Context> MetagameInitializer::RootContext() {
    if (metagame) return metagame;
    // An empty handle and a component that is no IServerSimulator both end as null here and throw.
    // Nothing is stored then, so a later call tries again.
    auto simulator = std::dynamic_pointer_cast<Systems::IServerSimulator>(serverSimulator.Lock());
    if (!simulator)
        throw Engine::InvalidOperationException("MetagameInitializer: the server simulator is missing");
    metagame = MakeMetagame(std::move(simulator));
    return metagame;
}

std::shared_ptr<Systems::Metagame> MetagameInitializer::MakeMetagame(std::shared_ptr<Systems::IServerSimulator> simulator) {
    return std::make_shared<Systems::Metagame>(settings, minigameSettings, uiRoot, supportEventSource,
                                               std::move(simulator));
}

void MetagameInitializer::Reload() {
    // Before RootContext has made the metagame, the call does nothing.
    if (metagame) metagame->Reload();
}

} // namespace Tarsk

// The stored fields of MetagameInitializer's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::MetagameInitializer, GameInitializer, settings, minigameSettings, uiRoot,
                             supportEventSource, serverSimulator)
