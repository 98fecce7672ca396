#pragma once
#include <memory>
#include <string>

#include "mvvm/mvvm/UnityUI/Binding.h"

namespace ZEV::LibraryConnector {

// Writes the text into the first text label on the scene object or below it (depth first, the object
// itself first, active objects only), looked up at every value.
class TextBinding : public MVVM::UnityUI::Binding<std::string> {
public:
    TextBinding(Engine::Ref<Engine::SceneObject> target, std::shared_ptr<MVVM::IObservableValue<std::string>> source);

protected:
    void DoBind(const std::string& value) override;
};

} // namespace ZEV::LibraryConnector
