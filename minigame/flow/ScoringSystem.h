#pragma once
// The hunt's scoring system: connects the scoring model to the scene's scoring view, forwards the
// shooting system's hits to it and advances its combo clock once per frame.
#include <memory>

#include "engine/scene/Ref.h"
#include "game/context/System.h"
#include "minigame/flow/MinigameSettings.h"
#include "minigame/flow/ScoringModel.h"
#include "minigame/shooting/ShootInfo.h"

namespace Tarsk::Systems {

class ScoringSystem : public System {
public:
    // Keeps the model, sets up the scene's scoring view when there is one (a scene without a view
    // scores without a display), then resumes, so the per-frame update runs.
    void Setup(std::shared_ptr<Model::ScoringModel> scoringModel,
               Engine::Ref<Project::Settings::MinigameSettings> settings);
    void OnPreyHit(const ShootInfo& shot);
    bool StealthBonusEnabled() const;
    void SetStealthBonusEnabled(bool value);
    const std::shared_ptr<Model::ScoringModel>& Model() const { return model; }

protected:
    void OnUpdateImpl() override;
    // Lets go of the model: it holds the hunt's root context, which holds this system.
    Engine::Task<> StopImpl() override;

private:
    Model::ScoringModel& Require() const;

    std::shared_ptr<Model::ScoringModel> model;
};

} // namespace Tarsk::Systems
