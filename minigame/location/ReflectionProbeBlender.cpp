/*
 * Brings a probe to its recorded state, with Blend as the entry and LoadTextures and PerformTweens
 * as its awaited steps. The probe can disappear while a step is suspended, so it is tested again
 * after each wait before it is touched. The blender works on its own copy of the record, which
 * lets Blend alter a target value without changing the preset.
 */
#include "minigame/location/ReflectionProbeBlender.h"

#include <vector>

#include "engine/app/Application.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "minigame/location/BlendTiming.h"

namespace Tarsk::Systems {

Engine::Task<> ReflectionProbeBlender::Blend(float duration) {
    Engine::Ref<Engine::ReflectionProbe> probe = data.reflectionProbe;
    if (!probe) co_return;
    const bool onNow = probe->sceneObject()->activeSelf() || probe->enabled();
    const bool meantOn = data.isObjectActive || data.isComponentEnabled;
    // A probe that is off and stays off is left as it is, which also spares loading its texture.
    if (!onNow && !meantOn) co_return;

    // In the editor outside play mode the texture step is skipped; the settings and flags are
    // still applied.
    if (!(Engine::Application::isEditor() && !Engine::Application::isPlaying())) {
        Engine::Task<> textures = LoadTextures();
        co_await textures;
        if (!probe) co_return;
    }

    if (onNow && !meantOn) {
        // Fades the probe out before the flags switch it off: one at intensity 1 runs from 1 to 0
        // and is then disabled. The recorded intensity in this blender's copy is overwritten by
        // this.
        data.intensity = 0;
    } else if (!onNow && meantOn) {
        // The intensity goes to 0 before the flags go on, so the probe does not flash up at its
        // old brightness. The tween then climbs from 0 to the recorded value.
        probe->SetIntensity(0);
        probe->SetEnabled(true);
        probe->sceneObject()->SetActive(true);
    }

    if (BlendTiming::IsImmediate(duration)) {
        data.Deserialize();
    } else {
        // These settings are not tweened: they jump to their recorded values before the fade
        // begins.
        probe->SetImportance(data.importance);
        probe->SetResolution(data.resolution);
        probe->SetHdr(data.hdr);
        probe->SetShadowDistance(data.shadowDistance);
        probe->SetClearFlags(data.clearFlags);
        probe->SetCullingMask(data.cullingMask);
        probe->SetNearClipPlane(data.nearClipPlane);
        probe->SetFarClipPlane(data.farClipPlane);
        Engine::Task<> tweens = PerformTweens(duration);
        co_await tweens;
    }
    if (!probe) co_return;
    // Both flags may have been switched on just for the fade. A record with an active object but a
    // disabled component gets that exact combination back here.
    probe->SetEnabled(data.isComponentEnabled);
    probe->sceneObject()->SetActive(data.isObjectActive);
}

Engine::Task<> ReflectionProbeBlender::PerformTweens(float duration) {
    Engine::Ref<Engine::ReflectionProbe> probe = data.reflectionProbe;
    if (!probe) co_return;
    using Engine::Tweens;
    Engine::Ref<Engine::Object> target(probe);
    std::vector<Engine::Task<>> tweens;
    tweens.push_back(Tweens::To([probe] { return probe->intensity(); },
                                [probe](float v) { probe->SetIntensity(v); }, data.intensity, duration)
                         .SetTarget(target)
                         .AsTask());
    tweens.push_back(Tweens::To([probe] { return probe->size(); },
                                [probe](const Engine::Vector3& v) { probe->SetSize(v); }, data.size, duration)
                         .SetTarget(target)
                         .AsTask());
    tweens.push_back(Tweens::To([probe] { return probe->center(); },
                                [probe](const Engine::Vector3& v) { probe->SetCenter(v); }, data.center, duration)
                         .SetTarget(target)
                         .AsTask());
    tweens.push_back(Tweens::To([probe] { return probe->backgroundColor(); },
                                [probe](const Engine::Color& v) { probe->SetBackgroundColor(v); },
                                data.backgroundColor, duration)
                         .SetTarget(target)
                         .AsTask());
    Engine::Task<> all = BlendTiming::AwaitAll(std::move(tweens));
    co_await all;
}

Engine::Task<> ReflectionProbeBlender::LoadTextures() {
    Engine::Ref<Engine::ReflectionProbe> probe = data.reflectionProbe;
    if (!probe) co_return;
    Engine::Ref<Engine::Texture> present = probe->bakedTexture();
    // Names are compared because the record keeps only the name of the texture, not a reference to
    // it.
    if (present && data.bakedTextureId && present->name() == *data.bakedTextureId) co_return;
    // Tested only after the name check, so a matching texture needs no template system.
    if (!templates) throw Engine::NullReferenceException();
    if (present) templates->ReleaseAsset(present);
    // Cleared before the load starts, so the probe does not go on showing a released texture while
    // the new one is awaited.
    probe->SetBakedTexture({});
    if (!data.bakedTextureId) co_return;
    Engine::Task<Engine::Ref<Engine::Texture>> load = templates->LoadAsset<Engine::Texture>(*data.bakedTextureId);
    Engine::Ref<Engine::Texture> texture = co_await load;
    if (probe) probe->SetBakedTexture(texture);
}

} // namespace Tarsk::Systems
