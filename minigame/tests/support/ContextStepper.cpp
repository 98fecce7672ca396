/*
 * Passes each frame update on to the context, doing nothing once the context has expired.
 */
#include "minigame/tests/support/ContextStepper.h"

ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Minigame::Testing::ContextStepper, Engine::Behaviour)

namespace Tarsk::Minigame::Testing {

void ContextStepper::Update() {
    if (auto c = context.lock()) c->OnUpdate();
}

} // namespace Tarsk::Minigame::Testing
