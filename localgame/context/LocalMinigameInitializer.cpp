#include "localgame/context/LocalMinigameInitializer.h"

#include "localgame/context/LocalGameAssets.h"

namespace Tarsk {

std::shared_ptr<Context> LocalMinigameInitializer::RootContext() {
    if (!localGameContext) {
        localGameContext = std::make_shared<LocalGameContext>(settings, minigameSettings, localGameSettings, uiRoot);
        localGameContext->SetSeed(seed);
    }
    return localGameContext;
}

void LocalMinigameInitializer::Awake() {
    LocalGame::RegisterLocalWindowTemplates();
    GameInitializer::Awake();
}

void LocalMinigameInitializer::OnDestroy() {
    GameInitializer::OnDestroy();
    LocalGame::UnregisterLocalWindowTemplates();
}

} // namespace Tarsk
