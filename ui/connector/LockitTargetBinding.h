#pragma once
#include <memory>
#include <string>

#include "mvvm/mvvm/UnityUI/Binding.h"

namespace ZEV::LibraryConnector {

// Sets the text of the first lockit target on the scene object or below it (depth first, the object
// itself first, active objects only), looked up at every value; the target shows it with its lockit
// references expanded. Without a target the value is skipped with a warning.
class LockitTargetBinding : public MVVM::UnityUI::Binding<std::string> {
public:
    LockitTargetBinding(Engine::Ref<Engine::SceneObject> target, std::shared_ptr<MVVM::IObservableValue<std::string>> source);

protected:
    void DoBind(const std::string& value) override;
};

} // namespace ZEV::LibraryConnector
