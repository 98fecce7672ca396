#pragma once
// Shows or hides the immediate children of its targets by level (on for a level other than the
// three); the targets themselves and deeper descendants are not touched. The handler's state is on
// when any immediate child of a target is active by its own flag.
#include <vector>

#include "quality/AbstractQualityLevelHandler.h"

namespace ZEV::Rendering::Quality {

class VisibilityQuality : public AbstractQualityLevelHandler {
public:
    VisibilityQuality() = default;

    bool ultra = true;
    bool medium = true;
    bool low = true;
    std::vector<Engine::Ref<Engine::SceneObject>> targets;

    void OnQualityLevelChanged(QualityLevel qualityLevel) override;
    QualityLevel GetInitialQualityLevel() override;

    ENGINE_DECLARE_FIELDS(VisibilityQuality)
};

} // namespace ZEV::Rendering::Quality
