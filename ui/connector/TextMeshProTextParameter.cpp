/*
 * Gives the string parameter its access to a label's text, and holds the explicit instantiations
 * of the base templates that the header declares extern; without them, code that uses the header
 * could fail to link.
 */
#include "ui/connector/TextMeshProTextParameter.h"

#include <utility>

namespace ZEV::LibraryConnector {

void TextMeshProTextParameter::SetValue(std::string value) { target()->SetText(std::move(value)); }
std::string TextMeshProTextParameter::GetValue() { return target()->text(); }

} // namespace ZEV::LibraryConnector

// The stored fields of TextMeshProTextParameter's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::LibraryConnector::TextMeshProTextParameter,
                             StateSwitch::StringParameter<Engine::TextLabel>)

template class ZEV::StateSwitch::Parameter<Engine::TextLabel, std::string>;
template class ZEV::StateSwitch::StringParameter<Engine::TextLabel>;
