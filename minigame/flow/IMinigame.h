#pragma once
// What the hunt's systems see of the hunt context: the context's look-ups and the hunt settings. It is
// also a system, so a parent context can register the hunt context under this interface.
#include "engine/scene/Ref.h"
#include "game/context/IContext.h"
#include "game/context/ISystem.h"
#include "minigame/flow/MinigameSettings.h"

namespace Tarsk::Systems {

class IMinigame : public virtual IContext, public virtual ISystem {
public:
    virtual const Engine::Ref<Project::Settings::MinigameSettings>& MinigameSettings() const = 0;
};

} // namespace Tarsk::Systems
