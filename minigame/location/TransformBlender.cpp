/*
 * Moves a transform to its recorded local placement, either in one step or through three tweens
 * sharing one duration. Blend makes that choice and PerformTweens does the gradual part. The
 * values are relative to the parent, so a moving parent still carries the item along.
 */
#include "minigame/location/TransformBlender.h"

#include <vector>

#include "engine/tween/Tweens.h"
#include "minigame/location/BlendTiming.h"

namespace Tarsk::Systems {

Engine::Task<> TransformBlender::Blend(float duration) {
    if (!data.transform) co_return;
    if (BlendTiming::IsImmediate(duration)) {
        data.Deserialize();
        co_return;
    }
    Engine::Task<> tweens = PerformTweens(duration);
    co_await tweens;
}

Engine::Task<> TransformBlender::PerformTweens(float duration) {
    Engine::Ref<Engine::Transform> transform = data.transform;
    // Tested here as well as in Blend, since this method is public and can be called directly.
    if (!transform) co_return;
    using Engine::Tweens;
    Engine::Ref<Engine::Object> target(transform);
    std::vector<Engine::Task<>> tweens;
    // The getter supplies the starting value, so a blend begins from wherever the item is: at x 4
    // with a recorded 10, it covers the 6 in between. The closures hold their own reference to the
    // transform and do not touch the blender.
    tweens.push_back(Tweens::To([transform] { return transform->localPosition(); },
                                [transform](const Engine::Vector3& v) { transform->SetLocalPosition(v); },
                                data.localPosition, duration)
                         .SetTarget(target)
                         .AsTask());
    tweens.push_back(Tweens::To([transform] { return transform->localRotation(); },
                                [transform](const Engine::Quaternion& v) { transform->SetLocalRotation(v); },
                                data.localRotation, duration)
                         .SetTarget(target)
                         .AsTask());
    tweens.push_back(Tweens::To([transform] { return transform->localScale(); },
                                [transform](const Engine::Vector3& v) { transform->SetLocalScale(v); },
                                data.localScale, duration)
                         .SetTarget(target)
                         .AsTask());
    Engine::Task<> all = BlendTiming::AwaitAll(std::move(tweens));
    co_await all;
}

} // namespace Tarsk::Systems
