#pragma once
// What the hunt's systems see of the hunt context: the context's look-ups and the hunt settings.
#include "engine/scene/Ref.h"
#include "game/context/IContext.h"
#include "minigame/flow/MinigameSettings.h"

namespace Tarsk::Systems {

class IMinigame : public virtual IContext {
public:
    virtual const Engine::Ref<Project::Settings::MinigameSettings>& MinigameSettings() const = 0;
};

} // namespace Tarsk::Systems
