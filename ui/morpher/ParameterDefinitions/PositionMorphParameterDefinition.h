#pragma once
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "ui/morpher/MorphParameterDefinition.h"

namespace ZEV::ObjectMorpher::ParameterDefinitions {

// Type and name "position": morphs the world position of a transform.
class PositionMorphParameterDefinition : public MorphParameterDefinition {
public:
    // The factor is clamped to 0..1, so an easing that overshoots stops at the end position.
    class Runner : public MorphParameterRunner<Engine::Transform, Engine::Vector3> {
    protected:
        Engine::Vector3 GetValue(Engine::Transform& component) override;
        void SetValue(Engine::Transform& component, const Engine::Vector3& value) override;
        Engine::Vector3 Lerp(const Engine::Vector3& value1, const Engine::Vector3& value2, float t) override;
    };

    PositionMorphParameterDefinition();

    std::shared_ptr<MorphParameterRunner<>> CreateRunner() override;
};

} // namespace ZEV::ObjectMorpher::ParameterDefinitions
