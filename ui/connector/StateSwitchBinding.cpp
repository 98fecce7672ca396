/*
 * Built from an observable or from one fixed name, the binding leaves delivery to TargetBinding
 * and turns the value it hands over into a ChangeState call, without checking the name here.
 */
#include "ui/connector/StateSwitchBinding.h"

#include <utility>

namespace ZEV::LibraryConnector {

StateSwitchBinding::StateSwitchBinding(Engine::Ref<StateSwitch::StateSwitch<>> target,
                                       std::shared_ptr<MVVM::IObservableValue<std::string>> source)
    : TargetBinding(std::move(target), std::move(source)) {}

StateSwitchBinding::StateSwitchBinding(Engine::Ref<StateSwitch::StateSwitch<>> target, std::string value)
    : TargetBinding(std::move(target), std::move(value)) {}

void StateSwitchBinding::DoBind(const std::string& value) { Target()->ChangeState(value); }

} // namespace ZEV::LibraryConnector
