/*
 * Forwards the label and the observable to TargetBinding and writes the delivered colour as a
 * whole, so an alpha set separately is replaced at the next bind.
 */
#include "ui/connector/TextMeshProColorBinging.h"

#include <utility>

namespace ZEV::LibraryConnector {

TextMeshProColorBinging::TextMeshProColorBinging(Engine::Ref<Engine::TextLabel> target,
                                                 std::shared_ptr<MVVM::IObservableValue<Engine::Color>> source)
    : TargetBinding(std::move(target), std::move(source)) {}

void TextMeshProColorBinging::DoBind(const Engine::Color& value) { Target()->SetColor(value); }

} // namespace ZEV::LibraryConnector
