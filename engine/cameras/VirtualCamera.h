#pragma once
// A virtual camera: a pose (its transform) and a lens that a CameraBrain gives to the real camera
// while this one is live. The live camera is the enabled one on an active object with the highest
// Priority; on a tie, the one that became active last.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Fields.h"

namespace Engine {

struct LensSettings {
    float FieldOfView = 60;
    float NearClipPlane = 0.1f;
    float FarClipPlane = 5000;
    float OrthographicSize = 10;
    ENGINE_DECLARE_FIELDS(LensSettings)
};

class VirtualCamera : public Behaviour {
public:
    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    LensSettings& Lens() { return lens_; }
    const LensSettings& Lens() const { return lens_; }
    void SetLens(const LensSettings& lens) { lens_ = lens; }

    // The live camera, none when no virtual camera is enabled.
    static Ref<VirtualCamera> Live();

    ENGINE_DECLARE_FIELDS(VirtualCamera)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int priority_ = 10;
    LensSettings lens_;
    long long activation_ = 0; // run time: when it last became active
};

} // namespace Engine
