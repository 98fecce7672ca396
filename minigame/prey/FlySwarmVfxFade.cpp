/*
 * Fades the materials of the child particle renderers and can restore them. Awake fills two
 * parallel lists, renderers and starting alphas; Fade starts one tween per usable material, and
 * Reset stops those tweens before writing the alphas back by index.
 */
#include "minigame/prey/FlySwarmVfxFade.h"

#include "engine/render/Material.h"
#include "engine/tween/TweenShortcuts.h"

namespace Tarsk::Controllers {

void FlySwarmVfxFade::Awake() {
    owner()->GetComponentsInChildren<Engine::ParticleSystemRenderer>(true, particleSystems);
    particleSystemsStartingAlphas.clear();
    for (const auto& renderer : particleSystems) {
        auto material = renderer ? renderer->material() : Engine::Ref<Engine::Material>();
        // A missing material still gets an entry, otherwise later alphas would shift to the wrong
        // renderer.
        particleSystemsStartingAlphas.push_back(material ? material->color().a : 1.0f);
    }
}

void FlySwarmVfxFade::StopFading() {
    // Handles of tweens that are no longer active are just dropped.
    for (auto& fade : fades)
        if (fade.IsActive()) fade.Kill();
    fades.clear();
}

void FlySwarmVfxFade::Fade() {
    // A second call replaces the running fades, so two tweens never drive the same material from
    // here.
    StopFading();
    for (const auto& renderer : particleSystems) {
        if (!renderer) continue;
        if (auto material = renderer->material()) {
            Engine::Color end = material->color();
            end.a = 0;
            fades.push_back(Engine::TweenColor(material, end, timeToFade).SetEase(Engine::EaseType::Linear));
        }
    }
}

void FlySwarmVfxFade::Reset() {
    // A fade still running would overwrite the restored alpha at its next step.
    StopFading();
    for (std::size_t i = 0; i < particleSystems.size(); ++i) {
        const auto& renderer = particleSystems[i];
        if (!renderer) continue;
        if (auto material = renderer->material()) {
            Engine::Color c = material->color();
            c.a = particleSystemsStartingAlphas[i];
            material->SetColor(c);
        }
    }
}

} // namespace Tarsk::Controllers

// The stored fields of FlySwarmVfxFade's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::FlySwarmVfxFade, Engine::Behaviour, timeToFade)
