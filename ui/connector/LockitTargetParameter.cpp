#include "ui/connector/LockitTargetParameter.h"

#include <utility>

namespace ZEV::LibraryConnector {

void LockitTargetParameter::SetValue(std::string value) { target()->SetText(std::move(value)); }
std::string LockitTargetParameter::GetValue() { return target()->Text(); }

} // namespace ZEV::LibraryConnector
