/*
 * Moves one light from whatever state it is in now to its record. Blend decides from the light's
 * present and recorded on state whether there is anything to do, then either writes the record at
 * once or hands the values that can be interpolated to PerformTweens. The on and off flags are
 * written last, so a light that is going out stays lit while its values move.
 */
#include "minigame/location/LightBlender.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "minigame/location/BlendTiming.h"

namespace Tarsk::Systems {

Engine::Task<> LightBlender::Blend(float duration) {
    Engine::Ref<Engine::Light> light = data.light;
    if (!light) co_return;
    // A light counts as on only when its object's own flag and its enabled flag are both set. An
    // active object with a disabled light is therefore off.
    const bool onNow = light->sceneObject()->activeSelf() && light->enabled();
    const bool meantOn = data.isObjectActive && data.isComponentEnabled;
    if (!onNow && !meantOn) co_return;
    // Black is set before the light is switched on, so its old colour never shows. With a recorded
    // white and a one second blend it starts black and ends white; the other tweened values start
    // from what the light holds now.
    if (!onNow) {
        light->SetColor(Engine::Color::black());
        light->SetEnabled(true);
        light->sceneObject()->SetActive(true);
    }
    if (BlendTiming::IsImmediate(duration)) {
        data.Deserialize();
    } else {
        light->SetType(data.type);
        light->SetBounceIntensity(data.bounceIntensity);
        light->SetShadows(data.shadows);
        light->SetShadowNearPlane(data.shadowNearPlane);
        light->SetRenderMode(data.renderMode);
        light->SetShape(data.shape);
        light->SetCullingMask(data.cullingMask);
        Engine::Task<> tweens = PerformTweens(duration);
        co_await tweens;
    }
    // The light may have been destroyed while the tweens were awaited, so the reference is tested
    // again before use.
    if (!light) co_return;
    light->SetEnabled(data.isComponentEnabled);
    light->sceneObject()->SetActive(data.isObjectActive);
}

// Each tween reads its start value from the light through the getter and runs to the recorded
// value. The lambdas capture the reference by value, so they don't depend on this frame's local.
// All six are started before any is awaited, so they run side by side and the blend lasts one
// duration, not six.
Engine::Task<> LightBlender::PerformTweens(float duration) {
    Engine::Ref<Engine::Light> light = data.light;
    if (!light) co_return;
    using Engine::Tweens;
    Engine::Ref<Engine::Object> target(light);
    std::vector<Engine::Task<>> tweens;
    tweens.push_back(Tweens::To([light] { return light->color(); },
                                [light](const Engine::Color& v) { light->SetColor(v); }, data.color, duration)
                         .SetTarget(target)
                         .AsTask());
    tweens.push_back(Tweens::To([light] { return light->intensity(); },
                                [light](float v) { light->SetIntensity(v); }, data.intensity, duration)
                         .SetTarget(target)
                         .AsTask());
    tweens.push_back(Tweens::To([light] { return light->shadowStrength(); },
                                [light](float v) { light->SetShadowStrength(v); }, data.shadowStrength, duration)
                         .SetTarget(target)
                         .AsTask());
    tweens.push_back(Tweens::To([light] { return light->range(); }, [light](float v) { light->SetRange(v); },
                                data.range, duration)
                         .SetTarget(target)
                         .AsTask());
    tweens.push_back(Tweens::To([light] { return light->spotAngle(); },
                                [light](float v) { light->SetSpotAngle(v); }, data.spotAngle, duration)
                         .SetTarget(target)
                         .AsTask());
    tweens.push_back(Tweens::To([light] { return light->innerSpotAngle(); },
                                [light](float v) { light->SetInnerSpotAngle(v); }, data.innerSpotAngle, duration)
                         .SetTarget(target)
                         .AsTask());
    Engine::Task<> all = BlendTiming::AwaitAll(std::move(tweens));
    co_await all;
}

} // namespace Tarsk::Systems
