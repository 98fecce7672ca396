/*
 * Calls OnValidate on the behaviours found that implement IValidateHandler, and does nothing while
 * playing.
 */
#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ValidateHandler.h"

namespace Engine {

void Behaviour::RunValidatePass() {
    if (Application::isPlaying()) return;
    for (auto& behaviour : Object::FindObjectsOfType<Behaviour>(true)) {
        auto* handler = dynamic_cast<IValidateHandler*>(behaviour.get());
        if (!handler || !behaviour) continue;
        // Caught per handler, so one that throws a std::exception is logged and the rest still
        // run.
        try {
            handler->OnValidate();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

} // namespace Engine
