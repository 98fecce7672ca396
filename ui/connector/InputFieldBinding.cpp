/*
 * Writes each bound string into an input field, in one direction: nothing here carries the user's
 * edits back to the source.
 */
#include "ui/connector/InputFieldBinding.h"

#include <utility>

namespace ZEV::LibraryConnector {

InputFieldBinding::InputFieldBinding(Engine::Ref<Engine::InputField> target,
                                     std::shared_ptr<MVVM::IObservableValue<std::string>> source)
    : TargetBinding(std::move(target), std::move(source)) {}

void InputFieldBinding::DoBind(const std::string& value) { Target()->SetText(value); }

} // namespace ZEV::LibraryConnector
