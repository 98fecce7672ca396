#pragma once
#include <string>

#include "engine/ui/TextLabel.h"
#include "mvvm/stateswitch/StringParameter.h"

// Compiled once, in the source of the kind that instantiates it, not in every view that names the kind.
extern template class ZEV::StateSwitch::Parameter<Engine::TextLabel, std::string>;
extern template class ZEV::StateSwitch::StringParameter<Engine::TextLabel>;

namespace ZEV::LibraryConnector {

// A state's text on a text label.
class TextMeshProTextParameter : public StateSwitch::StringParameter<Engine::TextLabel> {
public:
    TextMeshProTextParameter() = default;
    ENGINE_DECLARE_FIELDS(TextMeshProTextParameter)

protected:
    void SetValue(std::string value) override;
    std::string GetValue() override;
};

} // namespace ZEV::LibraryConnector
