/*
 * The two constructors differ only in what TargetBinding receives, an observable or a fixed
 * string; either way DoBind passes the text on unchanged, an empty one like any other.
 */
#include "ui/connector/TextMeshProBinding.h"

#include <utility>

namespace ZEV::LibraryConnector {

TextMeshProBinding::TextMeshProBinding(Engine::Ref<Engine::TextLabel> target,
                                       std::shared_ptr<MVVM::IObservableValue<std::string>> source)
    : TargetBinding(std::move(target), std::move(source)) {}

TextMeshProBinding::TextMeshProBinding(Engine::Ref<Engine::TextLabel> target, std::string value)
    : TargetBinding(std::move(target), std::move(value)) {}

void TextMeshProBinding::DoBind(const std::string& value) { Target()->SetText(value); }

} // namespace ZEV::LibraryConnector
