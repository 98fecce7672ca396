#pragma once
// A parameter of a 3D vector, interpolated per component without clamping.
#include "mvvm/stateswitch/Parameter.h"
#include "engine/math/Vector3.h"

namespace ZEV::StateSwitch {

template <class TTarget>
class Vector3Parameter : public Parameter<TTarget, Engine::Vector3> {
public:
    using ParameterBase = Parameter<TTarget, Engine::Vector3>;
    using Self = Vector3Parameter<TTarget>;
    ENGINE_DERIVED_FIELDS(Self, ParameterBase)

protected:
    Vector3Parameter() = default;
    // Per component, Euler angles included: 350 to 10 degrees passes through 180.
    Engine::Vector3 Lerp(const Engine::Vector3& value1, const Engine::Vector3& value2, float t) override {
        return Engine::Vector3::LerpUnclamped(value1, value2, t);
    }
    const Base::ValueRepository<Engine::Vector3>* GetRepository(const Base::ValueLibrary& library) override {
        return &library.Vectors3();
    }
};

} // namespace ZEV::StateSwitch
