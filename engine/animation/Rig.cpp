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

void WeightedTransforms::Check(int index) const {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException("WeightedTransforms: index " + std::to_string(index) + " is out of range");
}

const WeightedTransform& WeightedTransforms::operator[](int index) const {
    Check(index);
    return items_[index];
}

void WeightedTransforms::Add(WeightedTransform item) {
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
