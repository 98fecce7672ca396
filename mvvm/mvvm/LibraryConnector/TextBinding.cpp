#include "mvvm/mvvm/LibraryConnector/TextBinding.h"

#include <utility>

#include "engine/ui/TextLabel.h"

namespace ZEV::LibraryConnector {

TextBinding::TextBinding(Engine::Ref<Engine::SceneObject> target, std::shared_ptr<MVVM::IObservableValue<std::string>> source)
    : Binding(std::move(target), std::move(source)) {}

// Without a label the write fails as a null reference.
void TextBinding::DoBind(const std::string& value) { Target()->GetComponentInChildren<Engine::TextLabel>()->SetText(value); }

} // namespace ZEV::LibraryConnector
