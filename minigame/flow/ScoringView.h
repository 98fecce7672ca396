#pragma once
// The hunt's score display. Its display comes with the scoring view; here it takes its set-up.
#include <memory>

#include "engine/scene/Behaviour.h"
#include "game/audio/IAudioSystem.h"
#include "game/context/Pool.h"
#include "minigame/flow/MinigameSettings.h"
#include "minigame/flow/ScoringModel.h"

namespace Tarsk::Controllers {

class ScoringView : public Engine::Behaviour {
public:
    virtual void Setup(std::shared_ptr<Utils::Pool> pool, std::shared_ptr<Model::ScoringModel> scoringModel,
                       std::shared_ptr<Systems::IAudioSystem> audioSystem,
                       Engine::Ref<Project::Settings::MinigameSettings> settings) {
        (void)pool;
        (void)scoringModel;
        (void)audioSystem;
        (void)settings;
    }

    ENGINE_DERIVED_FIELDS(ScoringView, Engine::Behaviour)
};

} // namespace Tarsk::Controllers
