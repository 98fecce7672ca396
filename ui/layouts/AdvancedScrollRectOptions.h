#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/scene/DataAsset.h"

namespace ZEV::Layouts {

// Settings shared by every AdvancedScrollRect (assets/AdvancedScrollRectOptions.json). The built-in
// values stand when the asset is missing.
class AdvancedScrollRectOptions : public Engine::DataAsset {
public:
    // Progress (0..1) of an anchor animation over elapsed / duration.
    Engine::AnimationCurve anchorDynamic{Engine::Keyframe(0, 0, 2, 2), Engine::Keyframe(1, 1, 0, 0)};
    // Normalized units per second: the speed of MoveToNormalizedPosition(position).
    float averageVelocity = 2;
    // Local units per second squared: turns a release's speed into its glide's duration.
    float averageDeceleration = 2000;

    ENGINE_DECLARE_FIELDS(AdvancedScrollRectOptions)
};

} // namespace ZEV::Layouts
