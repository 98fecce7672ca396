#pragma once
// The parameter kinds a switch supports. Initialize re-registers them (RegisterParameterTypes, run
// anew at every initialisation of the switch) and hands every list both libraries; AllParameters is
// the one flat sequence, in registration order, in which the switch applies its parameters.
//
// A library with further kinds derives from DefaultParameterLibrary, keeps one stored list per added
// kind and overrides RegisterParameterTypes to call the base first, then RegisterParameterList with a
// fresh ParameterList over each added list. It must keep no registration state of its own.
#include <memory>
#include <vector>

#include "core/base/List.h"
#include "core/base/ValueLibrary.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "mvvm/stateswitch/ParameterList.h"

namespace ZEV::StateSwitch {

class ParameterLibrary {
public:
    ParameterLibrary() = default;
    virtual ~ParameterLibrary();
    // The registrations point into the library's own lists, so a copy starts without any and an
    // assignment keeps the ones it has: both are made again at the next Initialize.
    ParameterLibrary(const ParameterLibrary&) {}
    ParameterLibrary& operator=(const ParameterLibrary&) { return *this; }

    // The registered lists in registration order.
    const std::vector<std::unique_ptr<ParameterList<>>>& AllParameterTypes() const { return allParameterTypes; }
    // The same list object each time, refilled by every read: do not keep it across another read.
    const std::vector<Parameter<>*>& AllParameters();

    // allStates is not used.
    void Initialize(TargetLibrary<>* targetLibrary, const Engine::Ref<Base::ValueLibrary>& valueLibrary,
                    const Base::List<std::string>& allStates);
    void SetupValueLibrary(const Engine::Ref<Base::ValueLibrary>& library);

    ENGINE_DECLARE_FIELDS(ParameterLibrary)

protected:
    virtual void RegisterParameterTypes();
    void RegisterParameterList(std::unique_ptr<ParameterList<>> parameterList);

private:
    std::vector<std::unique_ptr<ParameterList<>>> allParameterTypes;
    std::vector<Parameter<>*> allParameters;
};

} // namespace ZEV::StateSwitch
