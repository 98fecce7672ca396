#pragma once
// The base component of every quality level handler: registered with the quality manager exactly
// while it is enabled. A subclass that overrides OnEnable or OnDisable calls these.
#include "engine/scene/Behaviour.h"
#include "quality/IQualityLevelHandler.h"

namespace ZEV::Rendering::Quality {

class AbstractQualityLevelHandler : public Engine::Behaviour, public IQualityLevelHandler {
public:
    int ExecutionOrder() const override { return 0; }

    ENGINE_DECLARE_FIELDS(AbstractQualityLevelHandler)

protected:
    AbstractQualityLevelHandler() = default;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace ZEV::Rendering::Quality
