#pragma once
#include <memory>
#include <string>

#include "engine/ui/InputField.h"
#include "mvvm/mvvm/TargetBinding.h"

namespace ZEV::LibraryConnector {

// Sets the input field's text (its value-changed listeners hear of a real change).
class InputFieldBinding : public MVVM::TargetBinding<Engine::Ref<Engine::InputField>, std::string> {
public:
    InputFieldBinding(Engine::Ref<Engine::InputField> target, std::shared_ptr<MVVM::IObservableValue<std::string>> source);

protected:
    void DoBind(const std::string& value) override;
};

} // namespace ZEV::LibraryConnector
