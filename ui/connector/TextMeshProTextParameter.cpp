#include "ui/connector/TextMeshProTextParameter.h"

#include <utility>

namespace ZEV::LibraryConnector {

void TextMeshProTextParameter::SetValue(std::string value) { target()->SetText(std::move(value)); }
std::string TextMeshProTextParameter::GetValue() { return target()->text(); }

} // namespace ZEV::LibraryConnector
