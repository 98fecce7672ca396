#pragma once
#include <memory>
#include <string>

#include "mvvm/mvvm/TargetBinding.h"
#include "mvvm/stateswitch/StateSwitch.h"

namespace ZEV::LibraryConnector {

// Changes the state switch to the state of the bound name (animated where the switch animates).
class StateSwitchBinding : public MVVM::TargetBinding<Engine::Ref<StateSwitch::StateSwitch<>>, std::string> {
public:
    StateSwitchBinding(Engine::Ref<StateSwitch::StateSwitch<>> target,
                       std::shared_ptr<MVVM::IObservableValue<std::string>> source);
    StateSwitchBinding(Engine::Ref<StateSwitch::StateSwitch<>> target, std::string value);

protected:
    void DoBind(const std::string& value) override;
};

} // namespace ZEV::LibraryConnector
