#pragma once
// The parameters of one concrete kind, as a switch's parameter library registers them: a stored list
// (shared, not copied) with a name and a display text. Built at run time, never stored: every
// initialisation of every switch makes its lists anew (a hunt's summary builds dozens of switches), so
// names given as literals share one text per literal, and the lists' blocks are reused.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/base/ValueLibrary.h"
#include "mvvm/stateswitch/Parameter.h"
#include "mvvm/stateswitch/TargetLibrary.h"

namespace ZEV::StateSwitch {

template <class... T>
class ParameterList;

// One text per distinct literal, kept for the process's life.
const std::string& SharedText(const char* text);

template <>
class ParameterList<> {
public:
    ParameterList() = default;
    virtual ~ParameterList() = default;
    ParameterList(const ParameterList&) = delete;
    ParameterList& operator=(const ParameterList&) = delete;

    // Blocks of lists that went come back from a per-thread free list (not under AddressSanitizer).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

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
        : ownName_(std::move(name)), ownDescription_(std::move(description)), name_(&ownName_),
          description_(&ownDescription_), parameters(&parameters) {}
    ParameterList(std::vector<TParameter>& parameters, const char* name, const char* description)
        : name_(&SharedText(name)), description_(&SharedText(description)), parameters(&parameters) {}

    const std::string& Name() const override { return *name_; }
    const std::vector<Parameter<>*>& AllParameters() override {
        allParameters.clear();
        for (TParameter& parameter : *parameters) allParameters.push_back(&parameter);
        return allParameters;
    }
    const std::string& Description() const override { return *description_; }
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
    std::string ownName_;
    std::string ownDescription_;
    const std::string* name_;
    const std::string* description_;
    std::vector<TParameter>* parameters;
};

} // namespace ZEV::StateSwitch
