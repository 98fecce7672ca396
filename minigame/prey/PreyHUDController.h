#pragma once
// The prey's marker above its head. The radar's inspected look and the calls the prey controller
// makes are declared here; they do nothing yet.
#include <memory>

#include "engine/scene/Behaviour.h"

namespace Tarsk {
class IContext;
}
namespace Tarsk::Model {
class MinigameModel;
class PreyModel;
} // namespace Tarsk::Model

namespace Tarsk::Controllers {

class PreyController;

class PreyHUDController : public Engine::Behaviour {
public:
    virtual void SetRadarInspected() {}
    virtual void SetNotRadarInspected() {}

    virtual void Setup(const std::shared_ptr<IContext>& context, const std::shared_ptr<Model::MinigameModel>& minigameModel,
                       const std::shared_ptr<Model::PreyModel>& model, PreyController& preyController) {
        (void)context, (void)minigameModel, (void)model, (void)preyController;
    }
    virtual void SetStealthMode() {}
    virtual void SetRegularMode() {}
    virtual void SetIsVisible(bool visible) { (void)visible; }
    virtual void SetIsWeakPointAimed(bool aimed) { (void)aimed; }

    ENGINE_DERIVED_FIELDS(PreyHUDController, Engine::Behaviour)
};

} // namespace Tarsk::Controllers
