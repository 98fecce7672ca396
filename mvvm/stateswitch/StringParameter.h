#pragma once
// A parameter of a text; it switches at the midpoint of the eased progress.
#include "mvvm/stateswitch/Parameter.h"
#include <string>

namespace ZEV::StateSwitch {

template <class TTarget>
class StringParameter : public Parameter<TTarget, std::string> {
public:
    using ParameterBase = Parameter<TTarget, std::string>;
    using Self = StringParameter<TTarget>;
    ENGINE_DERIVED_FIELDS(Self, ParameterBase)

protected:
    StringParameter() = default;

    const Base::ValueRepository<std::string>* GetRepository(const Base::ValueLibrary& library) override {
        return &library.Strings();
    }
};

} // namespace ZEV::StateSwitch
