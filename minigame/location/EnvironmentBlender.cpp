/*
 * Moves the global render settings to the stored environment data, either at once or over a
 * duration. Blend sets one group of values directly and leaves the rest to PerformTweens, which
 * makes a tween for each and waits for them all. The tweens reach the settings through getter and
 * setter pairs that are built once and shared, so later blends build no new pairs.
 */
#include "minigame/location/EnvironmentBlender.h"

#include <functional>
#include <vector>

#include "engine/tween/Tweens.h"
#include "minigame/location/BlendTiming.h"

namespace Tarsk::Systems {

namespace {

using Engine::Color;
using Engine::RenderSettings;

// Counts the function wrappers made: ten settings with two each bring it to 20 at the first timed
// blend, where it stays.
int accessorsMade = 0;

template <class T>
struct Accessor {
    std::function<T()> get;
    std::function<void(const T&)> set;
};

// Takes setters that accept their argument by value, the next overload those that accept a
// reference; the setter's signature chooses, so Accessors can pass plain function addresses for
// both kinds.
template <class T>
Accessor<T> MakeAccessor(T (*get)(), void (*set)(T)) {
    accessorsMade += 2;
    return {std::function<T()>(get), std::function<void(const T&)>([set](const T& v) { set(v); })};
}

template <class T>
Accessor<T> MakeAccessor(T (*get)(), void (*set)(const T&)) {
    accessorsMade += 2;
    return {std::function<T()>(get), std::function<void(const T&)>(set)};
}

struct Accessors {
    Accessor<Color> ambientEquatorColor = MakeAccessor(&RenderSettings::ambientEquatorColor,
                                                       &RenderSettings::SetAmbientEquatorColor);
    Accessor<Color> ambientGroundColor = MakeAccessor(&RenderSettings::ambientGroundColor,
                                                      &RenderSettings::SetAmbientGroundColor);
    Accessor<float> ambientIntensity = MakeAccessor(&RenderSettings::ambientIntensity,
                                                    &RenderSettings::SetAmbientIntensity);
    Accessor<Color> ambientLight = MakeAccessor(&RenderSettings::ambientLight, &RenderSettings::SetAmbientLight);
    Accessor<Color> ambientSkyColor = MakeAccessor(&RenderSettings::ambientSkyColor,
                                                   &RenderSettings::SetAmbientSkyColor);
    Accessor<Color> fogColor = MakeAccessor(&RenderSettings::fogColor, &RenderSettings::SetFogColor);
    Accessor<float> fogDensity = MakeAccessor(&RenderSettings::fogDensity, &RenderSettings::SetFogDensity);
    Accessor<float> fogEndDistance = MakeAccessor(&RenderSettings::fogEndDistance,
                                                  &RenderSettings::SetFogEndDistance);
    Accessor<float> fogStartDistance = MakeAccessor(&RenderSettings::fogStartDistance,
                                                    &RenderSettings::SetFogStartDistance);
    Accessor<Color> subtractiveShadowColor = MakeAccessor(&RenderSettings::subtractiveShadowColor,
                                                          &RenderSettings::SetSubtractiveShadowColor);
};

const Accessors& SharedAccessors() {
    // Built on the first call and only once, even if several threads arrive together; the
    // reference stays valid for later blends.
    static const Accessors accessors;
    return accessors;
}

template <class T>
Engine::Task<> TweenTo(const Accessor<T>& accessor, const T& end, float duration) {
    return Engine::Tweens::To(accessor.get, accessor.set, end, duration).AsTask();
}

} // namespace

int EnvironmentBlender::AccessorsMade() { return accessorsMade; }

Engine::Task<> EnvironmentBlender::Blend(float duration) {
    // An immediate blend leaves the whole job to data.Deserialize and ends without making a tween.
    if (BlendTiming::IsImmediate(duration)) {
        data.Deserialize();
        co_return;
    }
    // These five switch at the start instead of blending, so the new fog mode and skybox are
    // already set while colours and distances are still on their way.
    RenderSettings::SetAmbientMode(data.ambientMode);
    RenderSettings::SetAmbientProbe(data.ambientProbe);
    RenderSettings::SetFog(data.fog);
    RenderSettings::SetFogMode(data.fogMode);
    RenderSettings::SetSkybox(data.skybox);
    Engine::Task<> tweens = PerformTweens(duration);
    co_await tweens;
}

Engine::Task<> EnvironmentBlender::PerformTweens(float duration) {
    const Accessors& a = SharedAccessors();
    // The tweens are all made before the first is awaited, so they can overlap; awaiting each one
    // as it is made would play them one after another.
    std::vector<Engine::Task<>> tweens;
    tweens.push_back(TweenTo(a.ambientEquatorColor, data.ambientEquatorColor, duration));
    tweens.push_back(TweenTo(a.ambientGroundColor, data.ambientGroundColor, duration));
    tweens.push_back(TweenTo(a.ambientIntensity, data.ambientIntensity, duration));
    tweens.push_back(TweenTo(a.ambientLight, data.ambientLight, duration));
    tweens.push_back(TweenTo(a.ambientSkyColor, data.ambientSkyColor, duration));
    tweens.push_back(TweenTo(a.fogColor, data.fogColor, duration));
    tweens.push_back(TweenTo(a.fogDensity, data.fogDensity, duration));
    tweens.push_back(TweenTo(a.fogEndDistance, data.fogEndDistance, duration));
    tweens.push_back(TweenTo(a.fogStartDistance, data.fogStartDistance, duration));
    tweens.push_back(TweenTo(a.subtractiveShadowColor, data.subtractiveShadowColor, duration));
    // The list is moved into AwaitAll's by-value parameter, which keeps the tasks alive in that
    // coroutine while it is suspended. If a tween fails, the error surfaces here only after the
    // others have ended.
    Engine::Task<> all = BlendTiming::AwaitAll(std::move(tweens));
    co_await all;
}

} // namespace Tarsk::Systems
