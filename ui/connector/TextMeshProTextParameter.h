#pragma once
#include <string>

#include "engine/ui/TextLabel.h"
#include "mvvm/stateswitch/StringParameter.h"

namespace ZEV::LibraryConnector {

// A state's text on a text label.
class TextMeshProTextParameter : public StateSwitch::StringParameter<Engine::TextLabel> {
public:
    TextMeshProTextParameter() = default;
    ENGINE_DERIVED_FIELDS(TextMeshProTextParameter, StateSwitch::StringParameter<Engine::TextLabel>)

protected:
    void SetValue(std::string value) override;
    std::string GetValue() override;
};

} // namespace ZEV::LibraryConnector
