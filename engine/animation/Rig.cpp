/*
 * Gives the rig records their checked setters and lists which of their fields are stored. Weights
 * given to a setter are held to 0 to 1, and WeightedTransforms runs Check before it touches an
 * entry, so GetWeight, which reads through operator[], throws on a bad index too. The build count
 * is not among the stored fields.
 */
#include "engine/animation/Rig.h"

#include <string>

#include "engine/base/Exceptions.h"
#include "engine/math/Mathf.h"

namespace Engine {

void Rig::SetWeight(float weight) { weight_ = Mathf::Clamp01(weight); }

bool RigBuilder::Build() {
    ++buildCount_;
    return true;
}

void RigConstraint::SetWeight(float weight) { weight_ = Mathf::Clamp01(weight); }

// An index of -1 has to be caught here, since the vector would take it as a huge unsigned
// position. With three items 0 to 2 pass and 3 throws; an empty list rejects every index.
void WeightedTransforms::Check(int index) const {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException("WeightedTransforms: index " + std::to_string(index) + " is out of range");
}

const WeightedTransform& WeightedTransforms::operator[](int index) const {
    Check(index);
    return items_[index];
}

void WeightedTransforms::Add(WeightedTransform item) {
    // The item is this function's own copy, so the clamp leaves the caller's value alone: 1.5 is
    // stored as 1, -0.2 as 0.
    item.weight = Mathf::Clamp01(item.weight);
    items_.push_back(std::move(item));
}

void WeightedTransforms::SetWeight(int index, float weight) {
    Check(index);
    items_[index].weight = Mathf::Clamp01(weight);
}

void WeightedTransforms::SetTransform(int index, const Ref<Transform>& transform) {
    Check(index);
    items_[index].transform = transform;
}

} // namespace Engine

// The stored fields of Rig's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Rig, Behaviour, weight_)
ENGINE_DEFINE_FIELDS(::Engine::RigLayer, rig, active)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::RigBuilder, Behaviour, layers)
ENGINE_DEFINE_FIELDS(::Engine::WeightedTransform, transform, weight)
ENGINE_DEFINE_FIELDS(::Engine::WeightedTransforms, items_)
ENGINE_DEFINE_FIELDS(::Engine::AimConstraintData, constrainedObject, sourceObjects, limits)
ENGINE_DEFINE_FIELDS(::Engine::TwistChainConstraintData, root, tip, rootTarget, tipTarget)
ENGINE_DEFINE_FIELDS(::Engine::TwoBoneIkConstraintData, root, mid, tip, target, hint)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::RigConstraint, Behaviour, weight_)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::AimConstraint, RigConstraint, data)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::TwistChainConstraint, RigConstraint, data)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::TwoBoneIkConstraint, RigConstraint, data)
