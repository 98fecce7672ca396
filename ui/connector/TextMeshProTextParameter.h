#pragma once
#include <string>

#include "engine/ui/TextLabel.h"
#include "mvvm/stateswitch/StringParameter.h"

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
