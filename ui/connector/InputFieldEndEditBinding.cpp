/*
 * Only passes the field and command to the base, which does all the listening and firing.
 */
#include "ui/connector/InputFieldEndEditBinding.h"

#include <utility>

namespace ZEV::LibraryConnector {

InputFieldEndEditBinding::InputFieldEndEditBinding(Engine::Ref<Engine::InputField> input, std::shared_ptr<Base::ICommand<>> command)
    : CommandEventBinding(std::move(input), std::move(command)) {}

} // namespace ZEV::LibraryConnector
