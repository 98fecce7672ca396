#pragma once
// The parameters of one concrete kind, as a switch's parameter library registers them: a stored list
// (shared, not copied) with a name and a display text. Built at run time, never stored.
#include <string>
#include <utility>
#include <vector>

#include "core/base/ValueLibrary.h"
#include "mvvm/stateswitch/Parameter.h"
#include "mvvm/stateswitch/TargetLibrary.h"

namespace ZEV::StateSwitch {

template <class... T>
class ParameterList;

template <>
class ParameterList<> {
public:
    virtual ~ParameterList() = default;

    virtual const std::string& Name() const = 0;
    // The same list object each time, refilled by every read: do not keep it across another read.
    virtual const std::vector<Parameter<>*>& AllParameters() = 0;
    virtual const std::string& Description() const = 0;
    virtual void SetupLibrary(TargetLibrary<>* library) = 0;
    virtual void SetupLibrary(const Engine::Ref<Base::ValueLibrary>& library) = 0;
    virtual int ParametersCount() const = 0;
    virtual Parameter<>& GetParameterAtIndex(int index) = 0;
    // The position of the first parameter with that id, -1 when none.
    virtual int GetParameterIndex(int id) const = 0;
};

template <class TParameter>
class ParameterList<TParameter> : public ParameterList<> {
public:
    ParameterList(std::vector<TParameter>& parameters, std::string name, std::string description)
        : name_(std::move(name)), description_(std::move(description)), parameters(&parameters) {}

    const std::string& Name() const override { return name_; }
    const std::vector<Parameter<>*>& AllParameters() override {
        allParameters.clear();
        for (TParameter& parameter : *parameters) allParameters.push_back(&parameter);
        return allParameters;
    }
    const std::string& Description() const override { return description_; }
    void SetupLibrary(TargetLibrary<>* library) override {
        for (TParameter& parameter : *parameters) parameter.SetupLibrary(library);
    }
    void SetupLibrary(const Engine::Ref<Base::ValueLibrary>& library) override {
        for (TParameter& parameter : *parameters) parameter.SetupValueLibrary(library);
    }
    int ParametersCount() const override { return static_cast<int>(parameters->size()); }
    Parameter<>& GetParameterAtIndex(int index) override {
        if (index < 0 || index >= ParametersCount()) throw Engine::ArgumentOutOfRangeException("index");
        return (*parameters)[static_cast<std::size_t>(index)];
    }
    int GetParameterIndex(int id) const override {
        for (std::size_t i = 0; i < parameters->size(); ++i)
            if ((*parameters)[i].Id() == id) return static_cast<int>(i);
        return -1;
    }

private:
    std::vector<Parameter<>*> allParameters;
    std::string name_;
    std::string description_;
    std::vector<TParameter>* parameters;
};

} // namespace ZEV::StateSwitch
