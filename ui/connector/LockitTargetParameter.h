#pragma once
#include <string>

#include "localisation/LockitTarget.h"
#include "mvvm/stateswitch/StringParameter.h"

// Compiled once, in the source of the kind that instantiates it, not in every view that names the kind.
extern template class ZEV::StateSwitch::Parameter<ZEV::LockitManager::LockitTarget, std::string>;
extern template class ZEV::StateSwitch::StringParameter<ZEV::LockitManager::LockitTarget>;

namespace ZEV::LibraryConnector {

// A state's text on a lockit target: the target shows it with its lockit references expanded.
class LockitTargetParameter : public StateSwitch::StringParameter<LockitManager::LockitTarget> {
public:
    LockitTargetParameter() = default;
    ENGINE_DECLARE_FIELDS(LockitTargetParameter)

protected:
    void SetValue(std::string value) override;
    std::string GetValue() override;
};

} // namespace ZEV::LibraryConnector
