#pragma once
// A parameter of a 32-bit integer, interpolated without clamping and rounded.
#include "mvvm/stateswitch/Parameter.h"
#include "engine/math/Mathf.h"

namespace ZEV::StateSwitch {

template <class TTarget>
class IntParameter : public Parameter<TTarget, int> {
public:
    using ParameterBase = Parameter<TTarget, int>;
    using Self = IntParameter<TTarget>;
    ENGINE_DERIVED_FIELDS(Self, ParameterBase)

protected:
    IntParameter() = default;
    // Unclamped, rounded to the nearest integer with halves to the even neighbour.
    int Lerp(const int& value1, const int& value2, float t) override {
        const float from = static_cast<float>(value1);
        return Engine::Mathf::RoundToInt(from + (static_cast<float>(value2) - from) * t);
    }
    const Base::ValueRepository<int>* GetRepository(const Base::ValueLibrary& library) override {
        return &library.Ints();
    }
};

} // namespace ZEV::StateSwitch
