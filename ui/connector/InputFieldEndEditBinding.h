#pragma once
#include <memory>
#include <string>

#include "engine/ui/InputField.h"
#include "ui/connector/CommandEventBinding.h"

namespace ZEV::LibraryConnector {

// Fires the command with the field's text at every end of edit.
class InputFieldEndEditBinding
    : public CommandEventBinding<Engine::InputField, const std::string&, &Engine::InputField::onEndEdit> {
public:
    InputFieldEndEditBinding(Engine::Ref<Engine::InputField> input, std::shared_ptr<Base::ICommand<>> command);
};

} // namespace ZEV::LibraryConnector
