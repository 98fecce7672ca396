#pragma once
// A parameter of a float, interpolated without clamping.
#include "mvvm/stateswitch/Parameter.h"

namespace ZEV::StateSwitch {

template <class TTarget>
class FloatParameter : public Parameter<TTarget, float> {
public:
    using ParameterBase = Parameter<TTarget, float>;
    using Self = FloatParameter<TTarget>;
    ENGINE_DERIVED_FIELDS(Self, ParameterBase)

protected:
    FloatParameter() = default;
    float Lerp(const float& value1, const float& value2, float t) override { return value1 + (value2 - value1) * t; }
    const Base::ValueRepository<float>* GetRepository(const Base::ValueLibrary& library) override {
        return &library.Floats();
    }
};

} // namespace ZEV::StateSwitch
