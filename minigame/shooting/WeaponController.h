#pragma once
// The weapon in the player's hands. Its shooting comes with the weapons; here it carries its model.
#include <memory>

#include "engine/scene/Behaviour.h"
#include "game/player/WeaponModel.h"

namespace Tarsk::Controllers {

class WeaponController : public Engine::Behaviour {
public:
    const std::shared_ptr<Model::WeaponModel>& Model() const { return model; }
    void SetModel(std::shared_ptr<Model::WeaponModel> value) { model = std::move(value); }

    ENGINE_DERIVED_FIELDS(WeaponController, Engine::Behaviour)

private:
    std::shared_ptr<Model::WeaponModel> model;
};

} // namespace Tarsk::Controllers
