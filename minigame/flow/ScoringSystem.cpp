/*
 * Passes one shared scoring model to the scene's view and drives it. Hits and the stealth flag go
 * through Require, so they throw before Setup and after a stop, while the frame update just skips
 * when there is no model.
 */
#include "minigame/flow/ScoringSystem.h"

#include "engine/base/Exceptions.h"
#include "engine/time/Time.h"
#include "game/audio/IAudioSystem.h"
#include "game/context/IContext.h"
#include "game/context/Pool.h"
#include "minigame/flow/ScoringView.h"

namespace Tarsk::Systems {

void ScoringSystem::Setup(std::shared_ptr<Model::ScoringModel> scoringModel,
                          Engine::Ref<Project::Settings::MinigameSettings> settings) {
    model = std::move(scoringModel);
    if (auto view = Engine::Object::FindObjectOfType<Controllers::ScoringView>()) {
        // Without a context the view still gets the model and the settings, only with a null pool
        // and null audio.
        const auto context = Context();
        std::shared_ptr<Utils::Pool> pool = context ? context->Get<Utils::Pool>() : nullptr;
        std::shared_ptr<IAudioSystem> audio = context ? context->Get<IAudioSystem>() : nullptr;
        view->Setup(std::move(pool), model, std::move(audio), settings);
    }
    Resume();
}

Model::ScoringModel& ScoringSystem::Require() const {
    if (!model) throw Engine::NullReferenceException();
    return *model;
}

void ScoringSystem::OnPreyHit(const ShootInfo& shot) { Require().AddPreyHit(shot); }

bool ScoringSystem::StealthBonusEnabled() const { return Require().StealthBonusEnabled(); }

void ScoringSystem::SetStealthBonusEnabled(bool value) { Require().SetStealthBonusEnabled(value); }

void ScoringSystem::OnUpdateImpl() {
    System::OnUpdateImpl();
    // Unlike the forwarding calls, an update with no model is allowed and does nothing.
    if (model) model->Tick(Engine::Time::deltaTime());
}

Engine::Task<> ScoringSystem::StopImpl() {
    model.reset();
    return {};
}

} // namespace Tarsk::Systems
