#pragma once
// What the quality manager tells a level to: one rendering aspect of a scene, switched per level.
#include "quality/QualityLevel.h"

namespace ZEV::Rendering::Quality {

class IQualityLevelHandler {
public:
    virtual ~IQualityLevelHandler() = default;
    // The level the handler's objects are in now, as the scene was loaded; Undefined when it cannot tell.
    virtual QualityLevel GetInitialQualityLevel() = 0;
    // Switches the handler's objects to the values of the level.
    virtual void OnQualityLevelChanged(QualityLevel qualityLevel) = 0;
    // Handlers with a smaller number are told a level first.
    virtual int ExecutionOrder() const = 0;
};

} // namespace ZEV::Rendering::Quality
