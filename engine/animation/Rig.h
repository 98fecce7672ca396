#pragma once
// Animation rigging as records: rigs, their builder and constraints hold weights and the transforms
// they join, and move no bones (nothing reads a solved pose headless). Weights are clamped to [0, 1].
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Rig : public Behaviour {
public:
    float weight() const { return weight_; }
    void SetWeight(float weight);

    ENGINE_DECLARE_FIELDS(Rig)

private:
    float weight_ = 1;
};

struct RigLayer {
    Ref<Rig> rig;
    bool active = true;
    ENGINE_DECLARE_FIELDS(RigLayer)
};

class RigBuilder : public Behaviour {
public:
    std::vector<RigLayer> layers;

    // Counts the build and reports success (there is no graph to build).
    bool Build();
    int buildCount() const { return buildCount_; }

    ENGINE_DECLARE_FIELDS(RigBuilder)

private:
    int buildCount_ = 0;
};

struct WeightedTransform {
    Ref<Transform> transform;
    float weight = 0;
    ENGINE_DECLARE_FIELDS(WeightedTransform)
};

// An ordered list of source transforms with weights.
class WeightedTransforms {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // ArgumentOutOfRangeException outside [0, Count).
    const WeightedTransform& operator[](int index) const;
    void Add(WeightedTransform item);
    void SetWeight(int index, float weight);
    float GetWeight(int index) const { return (*this)[index].weight; }
    void SetTransform(int index, const Ref<Transform>& transform);

    ENGINE_DECLARE_FIELDS(WeightedTransforms)

private:
    void Check(int index) const;
    std::vector<WeightedTransform> items_;
};

struct AimConstraintData {
    Ref<Transform> constrainedObject;
    WeightedTransforms sourceObjects;
    // Minimum and maximum aim angles in degrees.
    Vector2 limits = Vector2(-180, 180);
    ENGINE_DECLARE_FIELDS(AimConstraintData)
};

struct TwistChainConstraintData {
    Ref<Transform> root;
    Ref<Transform> tip;
    Ref<Transform> rootTarget;
    Ref<Transform> tipTarget;
    ENGINE_DECLARE_FIELDS(TwistChainConstraintData)
};

struct TwoBoneIkConstraintData {
    Ref<Transform> root;
    Ref<Transform> mid;
    Ref<Transform> tip;
    Ref<Transform> target;
    Ref<Transform> hint;
    ENGINE_DECLARE_FIELDS(TwoBoneIkConstraintData)
};

// The weight every constraint has.
class RigConstraint : public Behaviour {
public:
    float weight() const { return weight_; }
    void SetWeight(float weight);

    ENGINE_DECLARE_FIELDS(RigConstraint)

protected:
    RigConstraint() = default;

private:
    float weight_ = 1;
};

class AimConstraint : public RigConstraint {
public:
    AimConstraintData data;
    ENGINE_DECLARE_FIELDS(AimConstraint)
};

class TwistChainConstraint : public RigConstraint {
public:
    TwistChainConstraintData data;
    ENGINE_DECLARE_FIELDS(TwistChainConstraint)
};

class TwoBoneIkConstraint : public RigConstraint {
public:
    TwoBoneIkConstraintData data;
    ENGINE_DECLARE_FIELDS(TwoBoneIkConstraint)
};

} // namespace Engine
