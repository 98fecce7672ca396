#pragma once
#include <memory>

#include "engine/scene/Behaviour.h"
#include "game/context/Context.h"

namespace Tarsk::Minigame::Testing {

// Steps a context's systems once per frame, as the game's initializer steps its root context.
class ContextStepper : public Engine::Behaviour {
public:
    std::weak_ptr<Context> context;
    void Update() override;
    ENGINE_DECLARE_FIELDS(ContextStepper)
};

} // namespace Tarsk::Minigame::Testing
