#pragma once
// The baked light probes of the scene: a fixed count and one coefficient set per probe.
#include <vector>

#include "engine/render/SphericalHarmonics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Engine {

class LightProbes : public Object {
public:
    LightProbes() = default;
    // Probes with zeroed coefficients (scenes built by code and tests).
    static Ref<LightProbes> Create(int count);

    int count() const { return static_cast<int>(bakedProbes_.size()); }
    const std::vector<SphericalHarmonics>& bakedProbes() const { return bakedProbes_; }
    // A list whose length is not count() is ArgumentException.
    void SetBakedProbes(std::vector<SphericalHarmonics> probes);

    ENGINE_DECLARE_FIELDS(LightProbes)

private:
    std::vector<SphericalHarmonics> bakedProbes_;
};

} // namespace Engine
