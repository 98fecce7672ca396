#pragma once
// Plays or stops a particle system by level. Stopping first clears the particles of the system and
// of its child systems, then stops the system (its child systems too with withChildren).
#include "engine/effects/ParticleSystem.h"
#include "quality/ComponentEnabledQualityHandler.h"

namespace ZEV::Rendering::Quality {

class ParticleSystemVisibilityQuality : public ComponentEnabledQualityHandler<Engine::ParticleSystem> {
public:
    ParticleSystemVisibilityQuality() = default;

    bool withChildren = false;

    ENGINE_DECLARE_FIELDS(ParticleSystemVisibilityQuality)

protected:
    void SetComponentEnabled(bool e) override;
    bool GetComponentEnabled() override;
};

} // namespace ZEV::Rendering::Quality
