/*
 * Ties the local context and its window templates to the life of one scene object.
 */
#include "localgame/context/LocalMinigameInitializer.h"

#include "localgame/context/LocalGameAssets.h"

namespace Tarsk {

// The seed is applied before the context is handed out, so no hunt can draw from the unseeded
// generator. Later changes to the fields or the seed do not reach a context already built.
std::shared_ptr<Context> LocalMinigameInitializer::RootContext() {
    if (!localGameContext) {
        localGameContext = std::make_shared<LocalGameContext>(settings, minigameSettings, localGameSettings, uiRoot);
        localGameContext->SetSeed(seed);
    }
    return localGameContext;
}

// Does nothing before the first RootContext call; it does not build a context just to reload it.
void LocalMinigameInitializer::Reload() {
    if (localGameContext) localGameContext->Reload();
}

// The templates go in first because the base start leads to the loading window, which is opened by
// its template address.
void LocalMinigameInitializer::Awake() {
    LocalGame::RegisterLocalWindowTemplates();
    GameInitializer::Awake();
}

void LocalMinigameInitializer::OnDestroy() {
    GameInitializer::OnDestroy();
    LocalGame::UnregisterLocalWindowTemplates();
}

} // namespace Tarsk

// The stored fields of LocalMinigameInitializer's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::LocalMinigameInitializer, GameInitializer, settings, minigameSettings,
                             localGameSettings, uiRoot, seed)
