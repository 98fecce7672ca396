/*
 * Supplies Parameter with the two things that depend on the value being an Engine::Vector2: how to
 * blend two values, and which repository of the value library holds them.
 */
#pragma once
// A parameter of a 2D vector, interpolated per component without clamping.
#include "mvvm/stateswitch/Parameter.h"
#include "engine/math/Vector2.h"

namespace ZEV::StateSwitch {

template <class TTarget>
class Vector2Parameter : public Parameter<TTarget, Engine::Vector2> {
public:
    using ParameterBase = Parameter<TTarget, Engine::Vector2>;
    using Self = Vector2Parameter<TTarget>;
    ENGINE_DERIVED_FIELDS(Self, ParameterBase)

protected:
    Vector2Parameter() = default;
    // A progress outside 0 to 1 extrapolates: from (0, 0) to (10, 20), t = 1.1 gives (11, 22).
    Engine::Vector2 Lerp(const Engine::Vector2& value1, const Engine::Vector2& value2, float t) override {
        return Engine::Vector2::LerpUnclamped(value1, value2, t);
    }
    const Base::ValueRepository<Engine::Vector2>* GetRepository(const Base::ValueLibrary& library) override {
        return &library.Vectors2();
    }
};

} // namespace ZEV::StateSwitch
