#include "mvvm/stateswitch/ParameterLibrary.h"

namespace ZEV::StateSwitch {

ParameterLibrary::~ParameterLibrary() = default;
void ParameterLibrary::RegisterParameterTypes() {}

const std::vector<Parameter<>*>& ParameterLibrary::AllParameters() {
    allParameters.clear();
    for (const auto& list : allParameterTypes) {
        const auto& parameters = list->AllParameters();
        allParameters.insert(allParameters.end(), parameters.begin(), parameters.end());
    }
    return allParameters;
}

void ParameterLibrary::Initialize(TargetLibrary<>* targetLibrary, const Engine::Ref<Base::ValueLibrary>& valueLibrary,
                                  const Base::List<std::string>&) {
    allParameterTypes.clear();
    RegisterParameterTypes();
    for (const auto& list : allParameterTypes) list->SetupLibrary(targetLibrary);
    for (const auto& list : allParameterTypes) list->SetupLibrary(valueLibrary);
}

void ParameterLibrary::SetupValueLibrary(const Engine::Ref<Base::ValueLibrary>& library) {
    for (Parameter<>* parameter : AllParameters()) parameter->SetupValueLibrary(library);
}

void ParameterLibrary::RegisterParameterList(std::unique_ptr<ParameterList<>> parameterList) {
    allParameterTypes.push_back(std::move(parameterList));
}

} // namespace ZEV::StateSwitch

// The stored fields of ParameterLibrary's types.
ENGINE_DEFINE_FIELDS(::ZEV::StateSwitch::ParameterLibrary)
