/*
 * Supplies the world-position steps that the generic runner calls: Init reads both transforms, and
 * SetProgress writes an interpolated point.
 */
#include "ui/morpher/ParameterDefinitions/PositionMorphParameterDefinition.h"

#include "engine/math/Mathf.h"

namespace ZEV::ObjectMorpher::ParameterDefinitions {

Engine::Vector3 PositionMorphParameterDefinition::Runner::GetValue(Engine::Transform& component) {
    return component.position();
}

void PositionMorphParameterDefinition::Runner::SetValue(Engine::Transform& component,
                                                        const Engine::Vector3& value) {
    component.SetPosition(value);
}

Engine::Vector3 PositionMorphParameterDefinition::Runner::Lerp(const Engine::Vector3& value1,
                                                               const Engine::Vector3& value2, float t) {
    // From x = 2 to x = 6, a factor of 0.5 gives 4, and 1.2 is cut to 1 and gives 6.
    t = Engine::Mathf::Clamp01(t);
    return value1 + (value2 - value1) * t;
}

PositionMorphParameterDefinition::PositionMorphParameterDefinition()
    : MorphParameterDefinition("position", "position") {}

// A runner keeps its own pair's components and start values, so pairs cannot share one.
std::shared_ptr<MorphParameterRunner<>> PositionMorphParameterDefinition::CreateRunner() {
    return std::make_shared<Runner>();
}

} // namespace ZEV::ObjectMorpher::ParameterDefinitions
