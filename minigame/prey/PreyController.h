#pragma once
// One prey animal in the scene. Its behaviour comes with the prey controller; here it carries its
// model and the release step the hunt model calls before the prey goes back to the pool.
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "minigame/flow/PreyModel.h"
#include "minigame/prey/PreyHUDController.h"

namespace Tarsk::Model {

// How an animal moves.
enum class LocomotionType { AnimationDriven = 0, ModelDriven = 1, FlyingModelDriven = 2, Static = 3 };

} // namespace Tarsk::Model

namespace Tarsk::Controllers {

class PreyController : public Engine::Behaviour {
public:
    // What a hit struck.
    struct HitModelInfo {
        bool hitWeakPoint = false;
    };

    const std::shared_ptr<Model::PreyModel>& Model() const { return model; }
    void SetModel(std::shared_ptr<Model::PreyModel> value) { model = std::move(value); }

    virtual void OnPoolRelease() {}

    Model::LocomotionType locomotionType = Model::LocomotionType::ModelDriven;
    Engine::Ref<PreyHUDController> hudController;

    Model::LocomotionType LocomotionType() const { return locomotionType; }
    // The animal's world position.
    Engine::Vector3 Position() const { return transform()->position(); }
    const Engine::Ref<PreyHUDController>& HudController() const { return hudController; }

    ENGINE_DERIVED_FIELDS(PreyController, Engine::Behaviour, locomotionType, hudController)

private:
    std::shared_ptr<Model::PreyModel> model;
};

} // namespace Tarsk::Controllers
