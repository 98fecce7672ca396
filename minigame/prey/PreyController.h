#pragma once
// One prey animal in the scene. Its behaviour comes with the prey controller; here it carries its
// model and the release step the hunt model calls before the prey goes back to the pool.
#include <memory>

#include "engine/scene/Behaviour.h"
#include "minigame/flow/PreyModel.h"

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

    ENGINE_DERIVED_FIELDS(PreyController, Engine::Behaviour)

private:
    std::shared_ptr<Model::PreyModel> model;
};

} // namespace Tarsk::Controllers
