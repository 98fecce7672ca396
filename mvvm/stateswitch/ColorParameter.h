#pragma once
// A parameter of a colour, interpolated per channel without clamping.
#include "mvvm/stateswitch/Parameter.h"
#include "engine/math/Color.h"

namespace ZEV::StateSwitch {

template <class TTarget>
class ColorParameter : public Parameter<TTarget, Engine::Color> {
public:
    using ParameterBase = Parameter<TTarget, Engine::Color>;
    using Self = ColorParameter<TTarget>;
    ENGINE_DERIVED_FIELDS(Self, ParameterBase)

protected:
    ColorParameter() = default;
    Engine::Color Lerp(const Engine::Color& value1, const Engine::Color& value2, float t) override {
        return Engine::Color::LerpUnclamped(value1, value2, t);
    }
    const Base::ValueRepository<Engine::Color>* GetRepository(const Base::ValueLibrary& library) override {
        return &library.Colors();
    }
};

} // namespace ZEV::StateSwitch
