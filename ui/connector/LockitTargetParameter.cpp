/*
 * Connects a string parameter to a lockit target's text, reading and writing the target directly
 * and keeping no copy here.
 */
#include "ui/connector/LockitTargetParameter.h"

#include <utility>

namespace ZEV::LibraryConnector {

void LockitTargetParameter::SetValue(std::string value) { target()->SetText(std::move(value)); }
std::string LockitTargetParameter::GetValue() { return target()->Text(); }

} // namespace ZEV::LibraryConnector

// The stored fields of LockitTargetParameter's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::LibraryConnector::LockitTargetParameter,
                             StateSwitch::StringParameter<LockitManager::LockitTarget>)

template class ZEV::StateSwitch::Parameter<ZEV::LockitManager::LockitTarget, std::string>;
// These two instantiations answer the header's extern template declarations; without them, code
// relying on those would fail to link.
template class ZEV::StateSwitch::StringParameter<ZEV::LockitManager::LockitTarget>;
