#pragma once
// A parameter of a flag; it switches at the midpoint of the eased progress.
#include "mvvm/stateswitch/Parameter.h"

namespace ZEV::StateSwitch {

template <class TTarget>
class BoolParameter : public Parameter<TTarget, bool> {
public:
    using ParameterBase = Parameter<TTarget, bool>;
    using Self = BoolParameter<TTarget>;
    ENGINE_DERIVED_FIELDS(Self, ParameterBase)

protected:
    BoolParameter() = default;

    const Base::ValueRepository<bool>* GetRepository(const Base::ValueLibrary& library) override {
        return &library.Bools();
    }
};

} // namespace ZEV::StateSwitch
